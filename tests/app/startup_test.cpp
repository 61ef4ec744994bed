/*
 * Starts the real program on a bench device and judges it from outside, by its screen texts, exit
 * codes and files. Most tests build a Rig, which runs one logger on a device of its own, then send
 * keys or press buttons and read what is shown. Settings and clock are fixed before the start
 * through the options of the Rig, since the program reads them as it comes up. Two tests go round
 * this: one starts further copies on a device already in use, the other runs the bare process with
 * its own environment.
 */
#include <csignal>
#include <fstream>
#include <sstream>

#include "bench/process.h"
#include "bench/programs.h"
#include "platform/serial_port.h"
#include "support/rig.h"

namespace kuv {
namespace {

using bench::BenchDevice;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

std::filesystem::path ConfigOf(const BenchDevice& device) { return device.Storage() / "ORBINI/NQZVQ7CX.INI"; }

// The nine menu buttons have the ids 418 to 426, and a state text that is not empty marks the
// highlighted one. The result is -1 when none is.
int HighlightedButton(Rig& rig) {
  for (int button = 0; button < 9; ++button)
    if (!rig.StateOf(418 + button).empty()) return button;
  return -1;
}

TEST(Startup, TheFirstStartWritesTheDefaultFileInAnyLocale) {
  std::istringstream values(
      "Ver3.27  1 0 0 0 1 2 1  1 1 1 1 1 1 1 1  2 3 4 1 2 4 3 1  16711680 65280 255 16711935 16776960 65535 32896 "
      "8421376 "
      "0.000000 500.000000 -25.000000 25.000000  1 1 1 1 1 0 0 0 0.000000 10.000000  0 0 0 10 2 "
      "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000  1.000000 0.200000 2.000000 0.200000 0 1.000000 0 1 "
      "0.000000 "
      "0 5 4 3 16711680 255 65280 1 0 0 1.500000 10 1  1 1 5 4.000000 0.000000 0.000000  0 0 0 0 1 3 1 0 0  1 0 0");
  std::string expected;
  // Each value becomes a line ended by CR LF, so how the list above is broken up does not matter.
  for (std::string value; values >> value;) expected += value + "\r\n";
  ASSERT_EQ(std::ranges::count(expected, '\n'), 97);

  // German writes a decimal comma, so a number formatted by the locale would come out as
  // 500,000000 and fail the comparison.
  Rig rig({.prepareDevice = [](BenchDevice&) {}, .environment = GermanLocale()});
  EXPECT_EQ(bench::ReadFile(ConfigOf(rig.device)), expected);
}

TEST(Startup, ACorruptFileIsReportedAndDeletedAndTheProgramEnds) {
  // A thickness of 6 is out of range, so the load finds the file corrupt.
  Rig rig({.settings = [](Settings& s) { s.channelThickness[3] = 6; }});
  EXPECT_THAT(rig.Texts(),
              IsSupersetOf({"Reset to Default Settings",
                            "Configuration file is corrupted, press OK to reset, then start the program."}));
  rig.Press("OK");
  EXPECT_EQ(rig.WaitForExit(), 0);
  // With the file gone the next start is a first start again and writes the defaults.
  EXPECT_FALSE(std::filesystem::exists(ConfigOf(rig.device)));
}

TEST(Startup, OnlyOneCopyRunsButAKilledOneLocksNobodyOut) {
  Rig first;
  EXPECT_EQ(bench::Operator(first.program, first.device).WaitForExit(), 255);
  EXPECT_TRUE(first.Sees("V 3.27zq"));
  // SIGKILL cannot be caught, so the program has no chance to clean up, and whatever keeps a
  // second copy out must lapse with the process. Waiting for the exit keeps the next start from
  // meeting the dying one.
  first.Logger().Signal(SIGKILL);
  first.WaitForExit();
  EXPECT_TRUE(bench::Operator(first.program, first.device).Sees("V 3.27zq"));
}

TEST(Startup, AFramebufferThatWillNotOpenEndsTheProgramWithoutACrash) {
  const bench::ScratchFolder folder;
  const BenchDevice device(folder.Path(), "480x640");
  std::vector<std::string> environment = device.Environment();
  environment.insert(environment.end(), {"QT_QPA_PLATFORM=linuxfb:fb=" + (folder.Path() / "fb0").string(),
                                         "XDG_RUNTIME_DIR=" + folder.Path().string()});
  bench::Process program({(bench::ProgramFolder() / "kuv").string()}, environment);
  EXPECT_EQ(program.Wait(), 16);
}

TEST(Startup, TheMenuSleepsAndExitDoesNotWaitForTheKeepAwakeThread) {
  Rig rig({.clockRate = 1});
  rig.Settle();
  rig.Keys("E");
  EXPECT_EQ(rig.WaitForExit(), 0);
}

TEST(Startup, StopsOnceTheClockHasPassedTwentyDays) {
  // The rig's clock already stands at 1,000,000 when it starts, so that much is taken off and
  // `tick` is the reading the program sees. Twenty days are 20 x 86,400,000 = 1,728,000,000 ms,
  // which still fits an int.
  const auto upFor = [](int tick) {
    return RigOptions{.preparations = {{"advance", std::to_string(tick - 1'000'000)}}};
  };
  Rig atTheLimit(upFor(1'728'000'000));
  EXPECT_FALSE(atTheLimit.Sees("PROGRAM STOP"));
  // The limit itself is allowed and one tick more is not. Here the program is already running, and
  // the stop is looked for on starting a run.
  atTheLimit.Advance(1);
  atTheLimit.Keys("L");
  EXPECT_TRUE(atTheLimit.Sees("STOP"));
  atTheLimit.Keys("Return");
  EXPECT_EQ(atTheLimit.WaitForExit(), 0);

  Rig beyond(upFor(1'728'000'001));
  EXPECT_TRUE(beyond.Sees("PROGRAM STOP"));
  beyond.Keys("Return");
  EXPECT_EQ(beyond.WaitForExit(), 0);
}

TEST(MainMenu, KeysMoveTheHighlightRoundTheEndsAndEnterPressesIt) {
  Rig rig;
  EXPECT_EQ(HighlightedButton(rig), 1);
  // Up goes from 1 to 0, and Left goes on round the end to 8. Tab then leads from 8 back to 0.
  rig.Keys("Up Left");
  EXPECT_EQ(HighlightedButton(rig), 8);
  rig.Keys("F9 Tab");  // F9 is no X
  EXPECT_EQ(HighlightedButton(rig), 0);
  rig.Keys("Return");
  EXPECT_TRUE(rig.Sees("Mon"));
}

TEST(MainMenu, FitsEveryScreen) {
  for (const char* screen : kScreenSizes) {
    Rig rig({.screen = screen});
    const platform::Size size = rig.Look().size;
    EXPECT_EQ(std::to_string(size.width) + "x" + std::to_string(size.height), screen);
    EXPECT_THAT(rig.Misfits(), IsEmpty()) << screen;
  }
}

TEST(RunStart, ARefusedStartSaysWhyAndLeavesTheMenuWorkingAndNoPortOpen) {
  const auto output = [](Settings& s, int index) {
    s.dataOutput = true;
    s.outPortIndex = index;
  };
  const auto gps = [](Settings& s, int index) {
    s.gpsEnabled = true;
    s.gpsPortIndex = index;
  };
  // GPS and output count their ports alike, and index 2 clashes with index 2. The marker's numbers
  // run differently: its 6 clashes with GPS index 6, but its 3 with output index 2. The instrument
  // stays on index 0 unless a case moves it, and 17 is a port that cannot be opened.
  const std::pair<const char*, std::function<void(Settings&)>> refusals[] = {
      {"Instrument Disabled and GPS Disabled", [](Settings& s) { s.instrumentEnabled = false; }},
      {"Same Port Assigned for Ext. Marker and GPS", [&](Settings& s) { gps(s, s.extMarkerPort = 6); }},  // both COM7
      {"Same Port Assigned for Ext. Marker and Output", [&](Settings& s) { output(s, (s.extMarkerPort = 3) - 1); }},
      {"Same Port Assigned for GPS and Output", [&](Settings& s) { gps(s, 2), output(s, 2); }},
      {"Same Port Assigned for Instrument and Output", [&](Settings& s) { output(s, 0); }},
      {"Same Port Assigned for Instrument and GPS", [&](Settings& s) { gps(s, 0); }},
      {"Cannot open Output port", [&](Settings& s) { output(s, 17); }},
      {"Cannot open VKQZ-VQ7 port", [&](Settings& s) { output(s, 2), s.instrumentPortIndex = 17; }},
      {"Cannot open Ext.Marker port", [](Settings& s) { s.extMarkerPort = 17; }},
  };
  for (const auto& [message, settings] : refusals) {
    Rig rig({.settings = settings});
    rig.Keys("L");
    EXPECT_THAT(rig.Texts(), Contains(message));
    // Return closes the message, and Up moves the highlight from 1 to 0, which shows that the menu
    // takes keys again.
    rig.Keys("Return Up");
    EXPECT_EQ(HighlightedButton(rig), 0) << message;
    for (const auto* port : {&rig.device.instrument, &rig.device.output})
      EXPECT_TRUE(platform::SerialPort::Open(port->Path(), {}).IsOpen()) << message;
  }
}

}  // namespace
}  // namespace kuv

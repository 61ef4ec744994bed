// The program in the field: adapters pulled out and plugged in again, noise on every port, an operator who
// presses anything, and a day of runs in one sitting.
#include <optional>
#include <random>

#include "bench/instruments/qzvq7.h"
#include "bench/receivers/gps.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;
using testing::SizeIs;

std::string GgaAt(double seconds) {
  const std::string lines = ReceiverLines(GpsInputType::GGA, {.place = WalkedPlace(seconds), .utcSeconds = seconds});
  return lines.substr(0, lines.find('\n') + 1);
}

// The first line of each data file tells the length of its records, and every record ends in a line feed.
void ExpectWholeRecords(const BenchDevice& device) {
  for (const std::filesystem::path& path : device.DataFiles()) {
    const std::string bytes = ReadFile(path);
    const std::size_t length = bytes.find('\n') + 1;
    ASSERT_TRUE(length == DATA_RECORD_LENGTH || length == DATA_RECORD_LENGTH_SHORT) << path;
    ASSERT_EQ(bytes.size() % length, 0) << path;
    for (std::size_t end = length - 1; end < bytes.size(); end += length) ASSERT_EQ(bytes[end], '\n') << path;
  }
}

TEST(FieldFaults, PulledAdaptersCostNoSpinningAndRecordingGoesOnOnceTheyAreBack) {
  Rig rig({.settings = WithGps});
  rig.StartLogging();
  rig.FromInstrument(kFrame);
  rig.FromGps(GgaAt(1));

  rig.device.instrument.Unplug();
  rig.device.gps.Unplug();
  rig.Settle();  // a spinning reader would never let the program come to rest
  EXPECT_TRUE(rig.Sees("Log"));

  rig.device.instrument.Plug();
  rig.device.gps.Plug();
  // Until the ports are open again, what is sent may be lost.
  EXPECT_TRUE(Eventually([&] {
    rig.FromInstrument(kFrame);
    return rig.RecordsOf("T").size() >= 2;
  }));
  EXPECT_TRUE(Eventually([&] {
    rig.FromGps(GgaAt(2));
    return rig.RecordsOf("@").size() >= 2;
  }));
  EXPECT_TRUE(rig.Sees("Log"));
}

TEST(FieldFaults, AfterNoiseOnEveryPortAndWithAStalledOutputTheNextGoodFramesAreRecorded) {
  Rig rig({.settings = [](Settings& s) {
    WithGps(s);
    s.dataOutput = true;
    s.extMarkerPort = 4;  // COM4
  }});
  rig.StartLogging();
  std::mt19937 random(20261229);
  const auto noise = [&random] {
    std::string bytes(8192, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
  };
  // Nobody reads the output, and the marker's input is only ever its modem lines.
  for (PseudoTerminal* port : {&rig.device.output, &rig.device.marker}) port->Offer(noise());
  rig.device.instrument.Send(noise());
  rig.device.gps.Send(noise());

  rig.FromInstrument(kFrame + kFrame + kFrame);
  const std::string line = GgaAt(1);
  rig.FromGps(line);
  const Records readings = rig.RecordsOf("T");
  ASSERT_GE(readings.size(), 2);
  const std::string recorded = Stamped(kFrame.substr(0, 14), rig.Now());
  EXPECT_EQ(readings.end()[-1], recorded);
  EXPECT_EQ(readings.end()[-2], recorded);
  EXPECT_EQ(rig.RecordsOf("@").back(), "@" + line.substr(0, DATA_RECORD_LENGTH - 2));
  EXPECT_TRUE(rig.Sees("Log"));
}

// Keys and taps as a careless operator gives them, while the instrument sends at its own pace. Whenever the
// program ends, as its menu and its fatal messages may have it, it is started again on a new device.
class CarelessOperator : public testing::TestWithParam<const char*> {};

TEST_P(CarelessOperator, NeitherCrashesNorHangsTheProgramNorBreaksARecord) {
  constexpr int kSteps = 3000;
  const std::vector<std::string> keys = {
      "A",  "B",  "C",  "D",  "E",  "F",  "G",   "H",     "I",   "J",      "K",      "L",        "M",  "N",
      "O",  "P",  "Q",  "R",  "S",  "T",  "U",   "V",     "W",   "X",      "Y",      "Z",        "0",  "1",
      "2",  "3",  "4",  "5",  "6",  "7",  "8",   "9",     "Up",  "Down",   "Left",   "Right",    "F1", "F2",
      "F3", "F4", "F5", "F6", "F7", "F8", "Esc", "Space", "Tab", "Return", "Return", "Backspace"};
  std::mt19937 random(7);
  for (int step = 0; step < kSteps;) {
    Rig rig({.program = GetParam(), .clockRate = 1});
    std::optional<RunningSimulator> instrument;
    if (rig.program.simulate != nullptr)
      instrument.emplace(rig.device.instrument, rig.program.simulate(rig.SavedSettings()));
    const platform::Size screen = rig.Look().size;
    for (; step < kSteps && !rig.Logger().ExitCode(); ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      if (random() % 3 == 0) {
        rig.Tap({static_cast<int>(random() % screen.width), static_cast<int>(random() % screen.height)});
      } else {
        rig.Keys(keys[random() % keys.size()]);
      }
    }
    instrument.reset();
    rig.Logger().Signal(SIGKILL);
    rig.WaitForExit();
    ExpectWholeRecords(rig.device);
  }
}

INSTANTIATE_TEST_SUITE_P(EachFamily, CarelessOperator,
                         testing::Values("kuv", "kuv-qz", "kuv-jwx", "kuv-wjk", "kuv-dovel", "kuv-jqvq7", "kuv-jq"),
                         [](const auto& program) {
                           const std::string_view name = program.param;
                           return std::string(name == "kuv" ? "qzvq7" : name.substr(4));
                         });

// Those that are not in Qt's pool of painters, which comes and goes as the painting needs it.
int OwnThreads(const Process& program) {
  int threads = 0;
  for (const auto& thread : std::filesystem::directory_iterator("/proc/" + std::to_string(program.Id()) + "/task"))
    threads += ReadFile(thread.path() / "comm") != "Thread (pooled)\n";
  return threads;
}

TEST(FieldFaults, AHundredRunsLeaveNoThreadDescriptorOrWindowBehind) {
  Rig rig({.settings = WithGps});
  // The letters of a data file's name run out within the hour, so most runs go without one.
  const auto run = [&rig](int number) {
    const bool withFile = number % 5 == 0;
    withFile ? rig.StartLogging() : rig.Keys("L");
    rig.FromInstrument(kFrame);
    rig.FromGps(GgaAt(number));
    rig.Keys(withFile ? "Return X Return" : "X");
    rig.Settle();
  };
  const auto counts = [&rig] {
    return std::array{OwnThreads(rig.Logger()), rig.Logger().DescriptorCount(), std::stoi(rig.Ask({"widgets"}).at(0))};
  };
  for (int number = 0; number < 5; ++number) run(number);
  const auto settled = counts();
  for (int number = 5; number < 100; ++number) run(number);
  EXPECT_THAT(rig.device.DataFiles(), SizeIs(20));
  // Qt keeps a few descriptors of its own for half a minute after their use. A run that leaves one behind leaves
  // ninety-five.
  constexpr int kQtsLingering = 8;
  EXPECT_TRUE(Eventually([&] {
    const auto now = counts();
    return now[0] <= settled[0] && now[1] <= settled[1] + kQtsLingering && now[2] <= settled[2];
  })) << testing::PrintToString(counts())
      << " after a hundred runs, " << testing::PrintToString(settled) << " after five";
}

}  // namespace
}  // namespace kuv

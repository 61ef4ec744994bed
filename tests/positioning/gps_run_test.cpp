/*
 * Runs surveys that have GPS as their only input, from the start of logging to the end of the run,
 * and checks the map, the event records and the track's capacity. WalkFor() moves the rig's clock
 * and sends one made-up GGA line a second, so positions arrive at a pace at which each is decoded.
 * The memory tests put their own file in place of /proc/meminfo before the program starts, because
 * the track's size follows from it.
 */
#include <fstream>

#include "bench/receivers/gps.h"
#include "core/text.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Keeps the line feed, without which the program would still be waiting for the line to end.
std::string GgaAt(double seconds) {
  const std::string lines = ReceiverLines(GpsInputType::GGA, {.place = WalkedPlace(seconds), .utcSeconds = seconds});
  return lines.substr(0, lines.find('\n') + 1);
}

// Each a second after the one before, so that each is decoded.
void WalkFor(Rig& rig, int seconds, double start = 0) {
  for (int second = 1; second <= seconds; ++second) {
    rig.Advance(1000);
    rig.FromGps(GgaAt(start + second));
  }
}

bool HasColour(const Picture& picture, platform::Color colour) {
  return std::ranges::find(picture.pixels, colour) != picture.pixels.end();
}

TEST(GpsRun, AGpsOnlyRunStartsOnTheMapWhateverTheLastRunShowed) {
  Rig rig;
  rig.Keys("L");
  EXPECT_THAT(rig.Texts(), Not(Contains("S:   10m")));
  rig.Keys("X G");
  rig.Choose(719, "Enabled");
  rig.Press("OK");
  rig.Keys("Y");
  rig.Choose(830, "Disabled");
  rig.Press("OK");
  rig.Keys("L");
  EXPECT_THAT(rig.Texts(), Contains("S:   10m"));
  WalkFor(rig, 2);
  EXPECT_TRUE(HasColour(rig.Look("CurveWnd"), platform::Rgb(0, 0, 255))) << "the cursor";
}

TEST(GpsRun, EachRunCountsItsOwnPositionsAndLinesAndStartsWithAnEmptyTrack) {
  Rig rig({.settings = GpsOnly});
  rig.StartLogging();
  WalkFor(rig, 4);
  rig.Keys("Return");
  rig.EndRun();
  EXPECT_THAT(rig.Events(), ElementsAre("$STARTED1", "$PAUSED", "$F      4", "$P      4"));

  rig.StartLogging();
  // One position gives no stretch to draw, so red on the map at this point would be left over from
  // the first run. The second position makes the first stretch.
  WalkFor(rig, 1, 10);
  EXPECT_FALSE(HasColour(rig.Look("CurveWnd"), platform::Rgb(255, 0, 0)));
  WalkFor(rig, 1, 11);
  EXPECT_TRUE(HasColour(rig.Look("CurveWnd"), platform::Rgb(255, 0, 0))) << "the track";
  rig.Keys("Return");
  rig.EndRun();
  EXPECT_THAT(rig.Events(), ElementsAre("$STARTED1", "$PAUSED", "$F      2", "$P      2"));
}

struct Memory {
  int kilobytes;
  std::vector<std::string> texts;
};

TEST(GpsRun, TheTrackTakesTheRoomThatTheMemoryGivesAndTooLittleStopsTheProgram) {
  // The hours are the positions at one a second: 12600 / 3600 = 3.5. Between 112 and 111 kB lies
  // the border: the first still gives one hour, the second ends the program.
  const Memory cases[] = {{400, {"Max Number of Positions: 12600\n(3.5 hours at 1 position/s)", "WARNING"}},
                          {112, {"Max Number of Positions: 3600\n(1.0 hours at 1 position/s)", "WARNING"}},
                          {111, {"Not enough memory to run this program", "PROGRAM STOP"}}};
  for (const auto& [kilobytes, texts] : cases) {
    bench::ScratchFolder folder;
    // MemTotal stays at 4000 while the outcome changes, so it is MemAvailable that decides.
    std::ofstream(folder.Path() / "meminfo") << "MemTotal: 4000 kB\nMemAvailable:   " << kilobytes << " kB\n";
    Rig rig({.settings = GpsOnly, .preparations = {{"redirect", "/proc/meminfo", folder.Path() / "meminfo"}}});
    rig.Keys("L");
    for (const std::string& text : texts) EXPECT_THAT(rig.Texts(), Contains(text));
    rig.Keys("Return");
    if (kilobytes > 111) {
      EXPECT_TRUE(rig.Sees("Mon"));
    } else {
      EXPECT_EQ(rig.WaitForExit(), 0);
    }
  }
}

TEST(GpsRun, AFullTrackEndsTheProgramWithTheRunsLastRecords) {
  bench::ScratchFolder folder;
  // The smallest amount that still runs, which keeps the track down to 3600 positions and the
  // burst below short.
  std::ofstream(folder.Path() / "meminfo") << "MemAvailable: 112 kB\n";
  // So fast that every line comes a display interval after the one before.
  Rig rig({.settings = GpsOnly,
           .clockRate = 100000,
           .preparations = {{"redirect", "/proc/meminfo", folder.Path() / "meminfo"}}});
  rig.Keys("L Return");
  rig.StartLogging();
  std::string burst;
  for (int second = 0; second < 3600; ++second) burst += GgaAt(second);
  // Sent in one piece, with no step of the clock between the lines; the raised clock rate spaces
  // them instead.
  rig.device.gps.Send(burst);
  // Once the track is full nothing reads the port, so what follows may find no room.
  while (!rig.Sees("Maximum number of GPS positions reached.\nCurrent data file is saved.\nPress OK to end program."))
    rig.device.gps.Offer(GgaAt(0));
  rig.Keys("Return");
  EXPECT_EQ(rig.WaitForExit(), 0);
  const Records events = rig.Events();
  ASSERT_THAT(events, ElementsAre("$STARTED1", testing::StartsWith("$F "), "$P   3600"));
  const std::string lastTrailer = rig.RecordsOf("!").back();
  // A trailer is '!', six digits and then the flag, so the flag is at index 7 and the count starts
  // at index 1.
  EXPECT_EQ(lastTrailer[7], 'p') << "the last position is in the file";
  // The count in the last trailer must equal the one in "$F", which shows that no line was counted
  // after the last one written.
  EXPECT_EQ(std::stoi(lastTrailer.substr(1, 6)), std::stoi(events[1].substr(3)));
}

}  // namespace
}  // namespace kuv

/*
 * Runs the whole program on a bench device, feeds it total-station text through the GPS port, and
 * checks what reaches the data file and the screen. A block opens with '>' and stays under way
 * until the next '>', so many of the tests differ in what ends the last block: a pause, a signal,
 * a lost connection or a failed write. Settings go in before the program starts; after that the
 * tests move the clock with Advance, which makes ticks and speeds predictable.
 */
#include <csignal>
#include <optional>

#include "bench/instruments/jqvq7.h"
#include "bench/receivers/total_station.h"
#include "support/rig.h"
#include "support/vk_instrument.h"

namespace kuv {
namespace {

using namespace bench;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;

// Leaves instrumentEnabled alone, so that a test can have instrument frames and station blocks in
// one run.
void WithTotalStation(Settings& settings) {
  settings.gpsEnabled = true;
  settings.gpsInputType = GpsInputType::RTS_TRIMBLE;
}

void TotalStationOnly(Settings& settings) {
  settings.instrumentEnabled = false;
  WithTotalStation(settings);
}

// The lambda copies more, since it outlives this call and the reference may not. more runs last
// and so can override what TotalStationOnly has set.
RigOptions Landscape(const std::function<void(Settings&)>& more = [](Settings&) {}) {
  return {.screen = "640x480", .settings = [more](Settings& s) {
            TotalStationOnly(s);
            more(s);
          }};
}

// A record has 26 characters, 25 of them after the kind byte, so a longer block goes on in a '#'
// record. Line ends inside a block become commas and the last one is dropped, which is why a comma
// before a line end shows up as ',,'. A block without a position still takes a number, here 3.
TEST(TotalStationSurvey, RecordsEachBlockByteForByteWithItsCountAndTick) {
  Rig rig(Landscape());
  rig.OpenFile();
  const platform::Tick opened = rig.Now();
  rig.FromGps(">5=1000\r\n37=5432100.000\r\n38=412345.000\r\n");  // ends before recording began
  rig.Advance(500);
  rig.Keys("G");
  rig.FromGps(">5=1001\r\n37=5432109.870\r\n38=412345.670\r\n39=101.250\r\n");
  rig.Advance(500);
  rig.FromGps(">37=5432110.870,38=412345.670\r\n");
  rig.Advance(500);
  rig.FromGps(">5=1003 no position\r\n");
  rig.Advance(500);
  // The '>' at the end opens the fifth block at this tick. The rest of it comes 500 ms later, yet
  // its record is stamped opened + 2000: a block carries the tick of its '>'.
  rig.FromGps(">37=5432111.870,\r\n38=412345.670,\r\n>");
  rig.Advance(500);
  rig.FromGps("37=5432112.870,38=412345.670\r\n");  // under way when the run pauses, and shown
  rig.Keys("Return");
  rig.EndRun();

  EXPECT_THAT(
      rig.RecordsOf("@#!"),
      ElementsAre("@>5=1001,37=5432109.870,38", "#=412345.670,39=101.250   ", Stamped("!000001p", opened + 500),
                  "@>37=5432110.870,38=412345", "#.670                     ", Stamped("!000002p", opened + 1000),
                  "@>5=1003 no position      ", Stamped("!000003p", opened + 1500), "@>37=5432111.870,,38=41234",
                  "#5.670,                   ", Stamped("!000004p", opened + 2000), "@>37=5432112.870,38=412345",
                  "#.670                     ", Stamped("!000005p", opened + 2000)));
  EXPECT_THAT(rig.Events(), ElementsAre("$STARTED1", "$PAUSED", "$F      5", "$P      0"));
}

// Pause, Go and the end of the block come at one tick, so only the block itself can tell that it is in the file.
TEST(TotalStationSurvey, TheBlockUnderWayWhenLoggingStopsIsRecordedThenOnceIfItHoldsAPosition) {
  Rig rig(Landscape());
  rig.StartLogging();
  const platform::Tick now = rig.Now();
  rig.FromGps(">37=1,\r\n");
  // 37=1 alone is no position, so this pause writes nothing and the block stays open. The second
  // pause finds 38=2 in it as well and writes it as number 1.
  rig.Keys("Return G");
  rig.FromGps("38=2\r\n39=3\r\n");
  rig.Keys("Return G");
  // This '>' closes block 1, which is already in the file and must not be written again. Block 2
  // then has only the signal to bring it there.
  rig.FromGps(">37=4,38=5\r\n");
  rig.Logger().Signal(SIGTERM);
  EXPECT_EQ(rig.WaitForExit(), 0);

  const auto event = [now](std::string_view text) { return Stamped("X" + std::string(text), now); };
  EXPECT_THAT(rig.RecordsOf("@#!X"),
              ElementsAre(event("$STARTED1"), event("$PAUSED"), event("$STARTED1"), "@>37=1,,38=2,39=3         ",
                          Stamped("!000001p", now), event("$PAUSED"), event("$STARTED1"), "@>37=4,38=5               ",
                          Stamped("!000002p", now), event("$F      2"), event("$P      0")));
}

// The events, and each block's count in place of the block.
Records EventsAndBlocks(Rig& rig) {
  Records seen;
  // A '!' record is cut to its mark, six digits and a letter. An event's text starts at index 1,
  // so the index of its last non-blank, sought from 11 downwards, is also its length: in
  // "X$PAUSED" that is 7, which gives "$PAUSED".
  for (const std::string& record : rig.RecordsOf("!X"))
    seen.push_back(record.front() == '!' ? record.substr(0, 8) : record.substr(1, record.find_last_not_of(' ', 11)));
  return seen;
}

// The third block is under way when the instrument falls silent, and its position is on the screen.
TEST(TotalStationSurvey, TheBlockUnderWayWhenALostConnectionEndsTheRunIsRecordedBeforeTheEnd) {
  struct Case {
    const char* program;
    std::string frame;
    int framesBeforeFile = 0;  // the VKJQ-VQ7's normalization
  };
  for (const auto& [program, frame, framesBeforeFile] :
       {Case{"kuv", kFrame}, {"kuv-jqvq7", JqVq7Frame('T', 0, {0, 0, 0, 0}, 2400), 98}}) {
    SCOPED_TRACE(program);
    Rig rig({.program = program, .settings = WithTotalStation});
    // Declared after the rig so that it is destroyed first, while the port it runs on still
    // exists.
    std::optional<ScriptedVkInstrument> answering;
    if (framesBeforeFile > 0) answering.emplace(rig.device.instrument, VkLink::FREE_RUNNING);
    // OpenFile would send L, F and Return in one go, but here the frames have to arrive between L
    // and F.
    rig.Keys("L");
    for (int sent = 0; sent < framesBeforeFile; ++sent) rig.FromInstrument(frame);
    rig.Keys("F Return G");
    // Each block closes the one before it, so after three points blocks 1 and 2 are in the file
    // and block 3 is still open.
    for (int point = 1; point <= 3; ++point) {
      rig.FromInstrument(frame);
      rig.FromGps(TotalStationBlock(point, {412345, 5432100.0 + point}, 100));
      rig.Advance(600);
    }
    // No more frames are sent, and the silence brings on the break. Block 3 has to land between
    // $CONN BREAK and $CONN END.
    rig.Advance(12000, 100);
    rig.WaitFor("NO CONNECTION");
    rig.Keys("Return");
    EXPECT_EQ(rig.WaitForExit(), 0);
    EXPECT_THAT(EventsAndBlocks(rig), ElementsAre(StartsWith("$STARTED"), "!000001p", "!000002p", "$CONN BREAK",
                                                  "!000003p", "$CONN END", "$F      3", "$P      0"));
  }
}

// A reading that cannot be written stops recording while the block is under way.
TEST(TotalStationSurvey, TheBlockUnderWayWhenAFailedWriteStopsRecordingIsRecordedAllTheSame) {
  Rig rig({.settings = [](Settings& s) {
    EveryFrame(s);
    WithTotalStation(s);
  }});
  rig.StartLogging();
  rig.FromGps(TotalStationBlock(1, {412345, 5432101}, 100));
  // The fault is set up only after the file is open and the block has arrived, so that the reading
  // from the next frame meets it. EveryFrame makes sure that this one frame is a reading.
  rig.Ask({"fail-files", "write", "1", "1"});
  rig.FromInstrument(kFrame);
  rig.WaitFor("Cannot write data file");
  EXPECT_THAT(EventsAndBlocks(rig), ElementsAre(StartsWith("$STARTED"), "!000001p"));
}

TEST(TotalStationSurvey, ShowsEachPositionOnceWithFullPrecisionAndTheSpeedBetweenBlocks) {
  Rig rig(Landscape());
  rig.Keys("L");
  // A northing alone is not shown. The position appears once the easting's line has ended, without
  // waiting for the next '>'.
  rig.FromGps(">\r\n37=5432109.87\r\n");
  EXPECT_THAT(rig.Texts(), testing::Not(testing::Contains(testing::HasSubstr("5432109"))));
  rig.FromGps("38=412345.67\r\n");
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"N", "5432109.87   m", "E", "412345.67    m"}));
  rig.Advance(2000);
  // 3 m north and 4 m east make 5 m, covered in 2 s: 2.50 m/s.
  rig.FromGps(">37=5432112.87,38=412349.67\r\n");
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"5432112.87   m", "412349.67    m", "Speed: 2.50 m/s"}));
  rig.Advance(1000);
  // The first block lacks the northing and the second the easting. If values were carried across
  // the '>', 412350.67 would appear, so the old easting shows that a position comes from one block
  // alone.
  rig.FromGps(">37=,38=412350.67\r\n\r\n>37=5432112.87\r\n38=\r\n");
  EXPECT_TRUE(rig.Sees("412349.67    m")) << "an empty value is missing, not 0";
}

TEST(TotalStationSurvey, ConvertsFromTheStationsUnitToTheWorkingAndTheShownUnit) {
  struct Case {
    int stationUnit;
    LengthUnit working;
    CoordinateDisplay shown;
    const char* northing;
    const char* block = ">37=1000.0,38=0\r\n";
  };
  // Station unit 1 turns 1000 into 304.80 m, 0 takes it as metres and 2 as US feet. With LAT_LON
  // the working unit is shown; the UTM choices override it. The last case needs a long northing,
  // because 1000 gives 3280.84 by either factor, while at 5432109.87 the two results are 0.57 ft
  // apart.
  for (const auto& [station, working, shown, northing, block] :
       {Case{1, LengthUnit::METERS, CoordinateDisplay::LAT_LON, "304.80       m"},
        Case{0, LengthUnit::FEET, CoordinateDisplay::LAT_LON, "3280.84      ft"},
        Case{0, LengthUnit::US_FEET, CoordinateDisplay::UTM_METERS, "1000.00      m"},
        Case{2, LengthUnit::METERS, CoordinateDisplay::UTM_US_FEET, "1000.00      USft"},
        Case{0, LengthUnit::METERS, CoordinateDisplay::UTM_FEET, "3280.84      ft"},
        // by the surveyors' factor, 5432109.87 x 3.28084, where a receiver's grid metres are divided by 0.3048
        Case{0, LengthUnit::METERS, CoordinateDisplay::UTM_FEET, "17821883.35  ft", ">37=5432109.87,38=0\r\n"}}) {
    Rig rig(Landscape([=](Settings& s) {
      s.rtsTrimbleUnits = station;
      s.units = working;
      s.coordinateDisplay = shown;
    }));
    rig.Keys("L");
    rig.FromGps(block);
    EXPECT_TRUE(rig.Sees(northing)) << northing;
  }
}

bool IsColourAnywhere(const Picture& picture, platform::Color colour) {
  return std::ranges::find(picture.pixels, colour) != picture.pixels.end();
}

TEST(TotalStationSurvey, TheLightBlinksGreenWhateverTheWarningMaskSays) {
  Rig rig(Landscape([](Settings& s) {
    s.gpsWarning = true;
    s.gpsMinSatellites = 30;
  }));
  rig.Keys("L");
  for (int block = 0; block < 3; ++block) {
    const Picture before = rig.Look("LoggingWnd");
    // The coordinates are the same in each block, so from the second block on they give the
    // picture no reason to change.
    rig.FromGps(TotalStationBlock(block, {412345, 5432100}, 100));
    const Picture after = rig.Look("LoggingWnd");
    EXPECT_TRUE(IsColourAnywhere(after, platform::Rgb(0, 255, 0)));
    EXPECT_FALSE(IsColourAnywhere(after, platform::Rgb(255, 0, 0)));
    EXPECT_FALSE(before == after) << "the green light has not moved";
  }
}

}  // namespace
}  // namespace kuv

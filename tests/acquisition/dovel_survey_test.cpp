/*
 * Runs the kuv-dovel program on a rig and checks what a user would find afterwards: records in the
 * data file, texts on the display and pixels in the windows. Each test builds its own rig, plays
 * keys and instrument bytes into it and then reads the result back. The frame helpers number
 * channels from 1, as the T records do, where T0 marks a broken group. Time passes through the
 * rig, so a test advances it to get a later stamp or a silent instrument.
 */
#include "bench/instruments/dovel.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;
using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// Differs from 0xFF0000, which the bar tests expect in windows without any kRed: the hex literals
// there do not have red in their high byte.
constexpr platform::Color kRed = platform::Rgb(255, 0, 0);

std::string Frames(std::initializer_list<int> channels) {
  std::string frames;
  for (const int channel : channels) frames += DovelFrameOf(channel, 1280);
  return frames;
}

TEST(DovelSurvey, WritesTheWholeFileByteForByteWithBrokenGroupsInTheirPlaces) {
  Rig rig({.program = "kuv-dovel"});
  const unsigned speed = rig.device.instrument.Speed();
  rig.OpenFile();
  EXPECT_EQ(rig.device.instrument.Speed(), speed);
  rig.FromInstrument("wxyz");
  rig.Keys("G");
  // The last two bytes begin a group that only the next frame's first byte, 25 ms later, shows to
  // be broken. Its record therefore carries 1000177 and not 1000152. The suffix s keeps the string
  // from ending at the zero byte.
  rig.FromInstrument("\x80\x00\x0A\x03\x90\x03"s);
  rig.Advance(25);
  rig.FromInstrument("\xB4\x62\x2E\x03wxyz");
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"1.280", "-23554.176"}));
  // A broken group is stored with the value 0.000, but that value must not reach the display as if
  // it were a reading.
  EXPECT_FALSE(rig.Sees("0.000"));
  rig.Keys("Return");
  rig.EndRun();

  // The wxyz sent before G has no record here; the one sent while logging has. A group of two
  // bytes is padded with spaces to four, so the value and the tick stay in their columns.
  EXPECT_THAT(rig.DataRecords(),
              ElementsAre("KUVZX   W312GRD000        ", "Hq122114A    0.200        ", "G   0.00   0.00 3 010     ",
                          "L0                        ", "B       0.00              ", "AS            1.000       ",
                          "Z21122026 14:05:00        ", "*14:05:00.152      1000152", "X$STARTED0         1000152",
                          "T1\x80\x00\x0A\x03     1.280   1000152"s, "T0\x90\x03       0.000   1000177",
                          "T4\xB4\x62\x2E\x03-23554.176   1000177", "T0wxyz     0.000   1000177",
                          "X$PAUSED           1000177", "X$F      0         1000177", "X$P      0         1000177"));
  EXPECT_EQ(rig.device.DataFiles().back(), rig.device.Storage() / "My Documents/DATAKUVZX/122114A.ZXV");
}

TEST(DovelSurvey, TheStationMovesOnceAScanAndANewLineGetsAWholeOne) {
  Rig rig({.program = "kuv-dovel", .settings = [](Settings& s) { s.startStation = 50; }});
  rig.StartLogging();
  rig.FromInstrument(Frames({1, 2, 3, 4}));
  EXPECT_TRUE(rig.Sees("50.00"));
  rig.FromInstrument(Frames({1, 2}));
  EXPECT_TRUE(rig.Sees("51.00"));
  rig.Keys("Return Q Return G");
  // The old line stopped after half a scan. If that half were carried over, the station would move
  // after channels 3 and 4; instead all four frames share 51, and the fifth moves the station,
  // back down to 50 on this line.
  rig.FromInstrument(Frames({3, 4, 1, 2}));
  EXPECT_TRUE(rig.Sees("51.00"));
  rig.FromInstrument(Frames({3}));
  EXPECT_TRUE(rig.Sees("50.00"));
}

// Each channel's first bar clears the window, and the bars wiped so come back with a repaint every 20 frames.
std::string FirstTwentyFrames() {
  std::string frames;
  // The last values are 1620 for channel 1 (frame 18), 1710 for channel 2 (frame 19) and 1530 for
  // channel 4 (frame 17). Channel 3 gets no frame.
  for (int frame = 0; frame < 20; ++frame) frames += DovelFrameOf(std::array{1, 2, 4}.at(frame % 3), 90 * frame);
  return frames;
}

TEST(DovelSurvey, EachFrameMovesItsOwnBarAndLeavesTheOthersStanding) {
  Rig rig({.program = "kuv-dovel"});
  rig.Keys("L");
  // The extra frame sets channel 2 to zero, so its colour 0x00FF00 has to vanish while the bars of
  // channels 1 and 4 remain.
  rig.FromInstrument(FirstTwentyFrames() + DovelFrameOf(2, 0));
  EXPECT_THAT(rig.Look("BarsWnd").pixels,
              testing::AllOf(Contains(0xFF0000), Not(Contains(0x00FF00)), Not(Contains(kRed)), Contains(0xFF00FF)));
}

TEST(DovelSurvey, TheBarsStayThroughGoARedrawAndTheProfileOptions) {
  Rig rig({.program = "kuv-dovel"});
  rig.OpenFile();
  rig.FromInstrument(FirstTwentyFrames());
  const Picture bars = rig.Look("BarsWnd");
  EXPECT_THAT(bars.pixels, testing::AllOf(Contains(0xFF0000), Contains(0x00FF00), Contains(0xFF00FF)));
  for (const char* keys : {"G", "Return P Return", "R O"}) {
    rig.Keys(keys);
    EXPECT_TRUE(rig.Look("BarsWnd") == bars) << keys;
    rig.FromInstrument(DovelFrameOf(1, 90 * 18));  // as it was
    EXPECT_TRUE(rig.Look("BarsWnd") == bars) << keys << ", then a frame";
  }
}

TEST(DovelSurvey, ABreakTurnsOnlyTheChannelsWithASensorRed) {
  Rig rig({.program = "kuv-dovel"});
  rig.Keys("L");
  const auto redAfterBreak = [&rig](const std::string& frames) {
    rig.FromInstrument(frames);
    rig.Advance(1000);
    return std::ranges::count(rig.Look("LoggingWnd").pixels, kRed);
  };
  // The red area of one channel serves as the unit, which spares the test any knowledge of the
  // layout. Channel 1 counts as having a sensor only once it has sent a frame, so the second break
  // doubles the area.
  const auto oneField = redAfterBreak(Frames({2}));
  EXPECT_GT(oneField, 0);
  EXPECT_EQ(redAfterBreak(Frames({1, 2})), 2 * oneField);
}

TEST(DovelSurvey, TheRedrawSplitsACurveAtAMissingFrameAndDrawsALonePointAsADot) {
  // At a thickness of 1 a lone point is a single pixel, so pixels can be counted as points.
  Rig rig({.program = "kuv-dovel", .settings = [](Settings& s) { s.channelThickness.fill(1); }});
  rig.StartLogging();
  const std::string alone = DovelFrameOf(1, 100);
  // Channel 3 sends 1500 and 500 with three frames of channel 1 between them. A curve joined
  // across that gap would paint a long red stroke instead of two pixels.
  rig.FromInstrument(DovelFrameOf(3, 1500) + alone + alone + alone + DovelFrameOf(3, 500) + alone + alone);
  rig.Keys("Return P Return");
  EXPECT_EQ(std::ranges::count(rig.Look("CurveWnd").pixels, kRed), 2);
}

}  // namespace
}  // namespace kuv

/*
 * Checks the plots by the pixels they leave in the logging windows. Several tests draw the same
 * content in two ways, step by step and by a full repaint or a replay, and compare the bitmaps.
 * The settings are global: a test sets them before it shows the window, or else computes the
 * scales and restarts the plots afterwards.
 */
#include <random>

#include "core/plot_setup.h"
#include "core/status_panel.h"
#include "core/windows.h"
#include "plots/bars.h"
#include "plots/line_replay.h"
#include "plots/plot_windows.h"
#include "plots/profile.h"
#include "support/fixtures.h"

namespace kuv {
namespace {

using Plots = ScreenTest;

TEST_F(Plots, BarsThatMovedStepByStepLookAsIfPaintedWhole) {
  ShowLoggingWindow();
  std::mt19937 random(1);
  std::uniform_int_distribution row(-30, 120);
  // Zero lies at the lower end of the first range, in the middle of the second and above the
  // third.
  for (const auto [min, max] : {DisplayRange{0, 500}, {-25, 25}, {-300, -10}}) {
    gSettings.displayMin = min;
    gSettings.displayMax = max;
    ComputePlotScales();
    RestartPlots();
    for (int reading = 0; reading < 50; ++reading) {
      UpdateQuadratureBars(std::array{row(random), row(random), row(random), row(random)});
      // The picture has to be taken before the repaint, which draws over the same window.
      const platform::Bitmap moved = PixelsOf(gLogWindows.barQ);
      RepaintBarWindows();
      ASSERT_TRUE(moved == PixelsOf(gLogWindows.barQ)) << "range from " << min << ", reading " << reading;
    }
  }
}

TEST_F(Plots, ABarRunsFromItsBaseToItsValueInItsChannelsColour) {
  ShowLoggingWindow();
  ChannelSlots slots;
  slots.Set(6, -12.5F);  // in-phase of the second pair: from the middle, a quarter of the height down
  UpdateInphaseBars(ScaleConductivityToScreen(slots).inphaseBars);
  const auto at = [](int row) { return platform::Canvas(gLogWindows.barI).Pixel({15, row}); };
  // A quarter of the height is 12.5 of a range that spans 50. Rows 45 and 61 lie inside the bar,
  // while 39 and 66 lie just beyond its two ends.
  EXPECT_EQ(at(39), platform::kWhite);
  EXPECT_EQ(at(45), platform::Rgb(128, 128, 0));
  EXPECT_EQ(at(61), platform::Rgb(128, 128, 0));
  EXPECT_EQ(at(66), platform::kWhite);
}

TEST_F(Plots, TheReadingsOfOneStationShareAColumn) {
  gSettings.surveyMode = SurveyMode::MANUAL;
  gSettings.dipoleMode = DipoleMode::BOTH;
  gSettings.channelThickness.fill(1);
  ShowLoggingWindow();
  // Draws a reading of a single channel, with a value in one slot only.
  const auto step = [](int slot, int row, bool firstOfStation) {
    ChannelSlots slots;
    slots.Set(slot, 0);
    ChannelRows rows = {};
    rows[slot] = row;
    DrawConductivityProfileStep(slots, rows, firstOfStation);
  };
  step(0, 10, true);
  step(1, 20, false);
  step(2, 30, true);
  const platform::Canvas curve(gLogWindows.curve);
  // The second reading is not the first of its station, so it stays in column 331 with the first
  // one. The third begins a station and lands two pixels further on, in column 333.
  EXPECT_EQ(curve.Pixel({331, 10}), gSettings.channelColor[0]);
  EXPECT_EQ(curve.Pixel({331, 20}), gSettings.channelColor[1]);
  EXPECT_EQ(curve.Pixel({333, 30}), gSettings.channelColor[2]);
}

TEST_F(Plots, TheWidestPenScrollsOutWithoutLeavingAPixel) {
  BecomeModel({InstrumentType::JQ});
  gSettings.channelThickness.fill(5);
  ShowLoggingWindow();
  const platform::Bitmap empty = PixelsOf(gLogWindows.curve);
  // The row far above the strip makes the lines to and from it cross the edge, where nothing may
  // remain after scrolling.
  for (const int row : {50, 400, -100000, 200}) DrawProfileStep({row, row / 2});
  EXPECT_FALSE(PixelsOf(gLogWindows.curve) == empty);
  for (int step = 0; step < 170; ++step) ScrollProfile();
  EXPECT_TRUE(PixelsOf(gLogWindows.curve) == empty);
}

// Where the redraw from the file ends, the next live reading joins its curves, as it joins the strip's own.
TEST_F(Plots, AReadingAfterARedrawJoinsTheRedrawnCurves) {
  BecomeModel({InstrumentType::JQ});
  ShowLoggingWindow();
  const ChannelRows older = {40, 90};
  const ChannelRows newer = {60, 70};
  const ChannelRows next = {200, 10};
  for (const ChannelRows& rows : {older, newer, next}) DrawProfileStep(rows);
  const platform::Bitmap live = PixelsOf(gLogWindows.curve);

  RepaintLoggingAndCurve();
  LineReplay replay;
  // The replay takes its readings from the newest to the oldest, the reverse of the live order.
  replay.AddReading(newer);
  replay.AddReading(older);
  replay.Draw();
  // Only this step is drawn live after the replay, so its lines match only if they start from the
  // rows of the newest replayed reading, 60 and 70.
  DrawProfileStep(next);
  EXPECT_TRUE(PixelsOf(gLogWindows.curve) == live);
}

}  // namespace
}  // namespace kuv

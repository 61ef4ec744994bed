/*
 * Works out the geometry of the logging screen and creates the plot windows and buttons in it. The
 * routine for the orientation goes first and places the speed bar, buttons, bars and panel; the
 * text rows are then stacked from those values, and the status fields come last. The steps share
 * gScreenMetrics and gLogLayout and read what earlier ones wrote, so their order matters. What
 * depends on the channel count is worked out separately, by LayoutChannelFields.
 */
#include "logging/layout.h"

#include "core/defaults.h"
#include "core/models.h"
#include "core/plot_setup.h"
#include "core/screen_metrics.h"
#include "core/status_panel.h"
#include "core/windows.h"
#include "logging/buttons.h"
#include "logging/panel_layout.h"
#include "platform/canvas.h"
#include "plots/plot_windows.h"

namespace kuv {
namespace {

using enum InstrumentType;
using platform::RectAt;
using platform::Window;

// Worked out at each call, because GiveSensorRowsRoom needs the position before it shortens the
// curve and LayoutPortrait needs it afterwards.
int PortraitSpeedBarTop() { return gScreenMetrics.curveTop + gScreenMetrics.curveHeight + ScaleY(10); }

// The magnetometer's six sensor rows fill the room between the speed bar and the buttons. Where a screen has less
// room than they need in the small font, the plot above gives up the rest: its map and profile take their height
// apart from their width, and the digits are never drawn smaller.
void GiveSensorRowsRoom() {
  ScreenMetrics& screen = gScreenMetrics;
  const int room = screen.buttonTop - (PortraitSpeedBarTop() + screen.speedBarHeight);
  const int needed = kMostJwxSensors * LeastSensorRowHeight();
  // With room for 100 and 120 needed, the curve loses 20, the speed bar moves up by 20 and the
  // rows get their 120. With room to spare, nothing is taken. A second pass over the same metrics
  // takes nothing more, since the room then equals the need.
  screen.curveHeight -= std::max(needed - room, 0);
}

void LayoutPortrait() {
  ScreenMetrics& screen = gScreenMetrics;
  LoggingLayout& layout = gLogLayout;
  screen.buttonHeight = ScaleY(17);
  screen.buttonTop = screen.clientHeight - screen.buttonHeight;
  // Has to follow buttonTop, which bounds the room from below, and precede speedBarTop, which
  // depends on the curve's final height.
  if (ModelIs(JWX)) GiveSensorRowsRoom();
  layout.speedBarTop = PortraitSpeedBarTop();
  layout.buttonWidth = ScaleX(58) + (IsLargeScreen() ? 1 : 0);
  layout.buttonX = ScaleX(1);
  layout.pauseWidth = ScaleX(237);
  layout.pauseHeight = screen.buttonHeight;
  layout.barsX = screen.curveLeft - 2;
  layout.barsY = layout.speedBarTop + screen.speedBarHeight + ScaleY(1);
  // The bars get what is left between the speed bar and the buttons, less a small gap.
  screen.barsHeight = screen.clientHeight - ScaleY(1) - layout.barsY - screen.buttonHeight;
  layout.rowHeight = screen.textHeight + screen.rowGap - ScaleDots(IsLargeScreen() ? 3 : 5);
  layout.panelLeft = screen.curveLeft + screen.barsWidth + ScaleX(4);
  layout.secondColumnLeft = ScaleX(140);
}

void LayoutLandscape() {
  ScreenMetrics& screen = gScreenMetrics;
  LoggingLayout& layout = gLogLayout;
  layout.speedBarTop = screen.curveHeight + ScaleY(17);
  layout.buttonWidth = ScaleX(60);
  screen.buttonHeight = ScaleY(19);
  layout.buttonX = screen.clientWidth - layout.buttonWidth - ScaleX(2);
  screen.buttonTop = ScaleY(28);
  layout.pauseWidth = layout.buttonWidth;
  // Here the pause button is as wide as the others and over three of them high; in portrait it is
  // one button high and wide instead.
  layout.pauseHeight = 3 * screen.buttonHeight + ScaleY(4);
  layout.barsX = screen.curveWidth + ScaleX(6);
  layout.barsY = ScaleY(28);
  screen.barsHeight = ScaleY(80);
  layout.rowHeight = screen.textHeight + screen.rowGap - ScaleDots(IsSmallScreen() ? 5 : 4.5);
  layout.panelLeft = ScaleX(8) + screen.curveWidth;
}

// Four rows; and for the magnetometer in landscape, room for six sensors in the small font, which the rows beneath
// give up where the screen has it to spare.
int ValueRowsBottom() {
  const LoggingLayout& layout = gLogLayout;
  const int four = layout.valueRow4Top + layout.rowHeight;
  if (!ModelIs(JWX)) return four;
  const int six = layout.valueRow1Top + kMostJwxSensors * LeastSensorRowHeight();
  constexpr int kRowsBeneath = 6;  // line, station and four of GPS
  // What the screen has left under four value rows once the six rows beneath are placed. The two
  // gaps are those that LayoutRows puts above the line row and above the first GPS row.
  const int spare = gScreenMetrics.clientHeight - (four + kRowsBeneath * layout.rowHeight + 2 * ScaleY(2));
  // Say four rows end at 180 and six sensors would end at 208. With 16 to spare the result is 196,
  // with 36 it is 208, and with none it stays 180. A negative spare is raised to 0 because
  // std::clamp needs an upper bound that is not below the lower one.
  return four + std::clamp(six - four, 0, std::max(spare, 0));
}

// In portrait the line, station and GPS rows stand beside the value rows; in landscape, below them.
void LayoutRows() {
  LoggingLayout& layout = gLogLayout;
  const int row = layout.rowHeight;
  layout.headerRow1Top = ByOrientation(0, ScaleY(1));
  layout.headerRow2Top = layout.headerRow1Top + row;
  layout.fileRowTop = layout.barsY + gScreenMetrics.barsHeight + ScaleY(1);
  layout.valueRow1Top = ByOrientation(layout.speedBarTop + gScreenMetrics.speedBarHeight, layout.fileRowTop + row);
  layout.valueRow2Top = layout.valueRow1Top + row;
  layout.valueRow3Top = layout.valueRow2Top + row;
  layout.valueRow4Top = layout.valueRow3Top + row;
  // ValueRowsBottom reads the first and fourth value rows, so they have to be set by now.
  layout.lineRowTop = ByOrientation(layout.valueRow1Top, ValueRowsBottom() + ScaleY(2));
  layout.stationRowTop = layout.lineRowTop + row;
  layout.gpsRow1Top = layout.stationRowTop + row + ByOrientation(0, ScaleY(2));
  layout.gpsRow2Top = layout.gpsRow1Top + row;
  layout.gpsRow3Top = layout.gpsRow2Top + row;
  layout.gpsRow4Top = layout.gpsRow3Top + row;
}

BarSlots BarSlotsOfModel() {
  // Indexed by sensor count less one: the bar width, then the left edges, all before scaling.
  // Three sensors get bars 7 wide at 2, 11 and 20. In each row the last bar ends at 27 or 28.
  constexpr std::array<BarSlots, kMostJwxSensors> kBySensorCount = {{{25, {2}},
                                                                     {12, {2, 16}},
                                                                     {7, {2, 11, 20}},
                                                                     {5, {2, 9, 16, 23}},
                                                                     {4, {1, 7, 12, 18, 24}},
                                                                     {3, {1, 6, 10, 15, 20, 25}}}};
  // A model with bar slots of its own uses those; a width of 0 means that it has none.
  if (const BarSlots slots = ThisModel().channels.bars; slots.width > 0) return slots;
  // A channel count outside 1 to 6 makes at() throw, so the count has to be set before this is
  // called.
  return kBySensorCount.at(gPlotSetup.channelCount - 1);
}

// All five windows are created for every model. Visibility decides between the single bars window
// and the barQ and barI pair, which stand in the same place.
void CreatePlotWindows(const Window& parent) {
  const ScreenMetrics& screen = gScreenMetrics;
  const auto plot = [&parent](std::string_view className, const platform::Rect& place, bool visible) {
    return Window::Create(className, parent, {.place = place, .visible = visible, .border = true});
  };
  const auto barPane = [](int left, int width) {
    return RectAt(left, gLogLayout.barsY, width, gScreenMetrics.barsHeight);
  };
  const int left = screen.curveLeft - 1;
  const int pane = screen.barPaneWidth;
  gLogWindows.curve = plot(kCurveClass, RectAt(left, screen.curveTop - 1, screen.curveWidth, screen.curveHeight), true);
  gLogWindows.speedbar =
      plot(kSpeedbarClass, RectAt(left, gLogLayout.speedBarTop, screen.curveWidth, screen.speedBarHeight), true);
  gLogWindows.bars = plot(kBarsClass, barPane(gLogLayout.barsX, screen.barsWidth), !IsConductivityMeter());
  gLogWindows.barQ = plot(kBarQClass, barPane(gLogLayout.barsX, pane), IsConductivityMeter());
  gLogWindows.barI = plot(kBarIClass, barPane(gLogLayout.barsX + pane + ScaleX(2), pane), IsConductivityMeter());
}

}  // namespace

void LayoutLoggingScreen() {
  constexpr int kWideProfile = 333;
  ByOrientation(LayoutPortrait, LayoutLandscape)();
  // Two panes and the gap between them fill the width of the bars: a width of 62 with a gap of 2
  // gives panes of 30, the second starting 32 from the left.
  gScreenMetrics.barPaneWidth = (gScreenMetrics.barsWidth - ScaleX(2)) / 2;
  if (!IsSmallScreen()) gLogLayout.profileWidth = kWideProfile;
  LayoutRows();
  ByOrientation(LayoutLoggingFieldsCompact, LayoutLoggingFields)();
}

void LoggingOnCreate(Window window) {
  // The windows and buttons are placed from this geometry, so it comes first.
  LayoutLoggingScreen();
  CreatePlotWindows(window);
  CreateButtons(window);
}

void LayoutChannelFields() {
  // Comes first because the bar slots are looked up by the channel count.
  SetChannelCount();
  const BarSlots slots = BarSlotsOfModel();
  gLogLayout.barWidth = ScaleX(slots.width);
  // Writes one entry for each that slots.left holds, so barX must be at least as long.
  std::ranges::transform(slots.left, gLogLayout.barX.begin(), ScaleX);
  if (ModelIs(JWX)) LayoutSensorRows();
}

}  // namespace kuv

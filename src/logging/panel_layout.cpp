#include "logging/panel_layout.h"

#include <algorithm>

#include "core/screen_metrics.h"
#include "core/status_panel.h"
#include "platform/canvas.h"

namespace kuv {
namespace {

using platform::Rect;

int Widest(std::initializer_list<std::string_view> samples, const platform::Font& font = gDrawingKit.fontNormal) {
  int widest = 0;
  for (const std::string_view sample : samples) widest = std::max(widest, platform::TextWidth(sample, font));
  return widest;
}

int Width(std::string_view sample) { return Widest({sample}); }
int ModeLetterWidth() { return Widest({"M", "W", "A"}, gDrawingKit.fontBold); }
int InstrumentBatteryWidth() { return Width("B:99.99V"); }

Rect Between(int left, int right, int top) { return {left, top, right, top + gLogLayout.rowHeight}; }
Rect From(int left, int width, int top) { return Between(left, left + width, top); }
Rect ToEdge(int left, int top) { return Between(left, gScreenMetrics.clientWidth, top); }
Rect AtEdge(int width, int top) { return ToEdge(gScreenMetrics.clientWidth - width, top); }

void LayoutValueRows(int right) {
  const LoggingLayout& layout = gLogLayout;
  for (int row = 0; row < 4; ++row)
    gStatusPanel.Value(row) =
        Between(layout.panelLeft + ScaleX(12), right, layout.valueRow1Top + row * layout.rowHeight);
  gStatusPanel.value4Label = From(layout.panelLeft, Widest({"4:", "T:"}), layout.valueRow4Top);
}

// From the line down to the coordinates. `dopMargin` and `dopGap` lie inside and behind the DOP field.
void LayoutSurveyColumn(int left, int dopMargin, int dopGap) {
  const LoggingLayout& layout = gLogLayout;
  StatusPanel& panel = gStatusPanel;
  panel.line = ToEdge(left + ScaleX(20), layout.lineRowTop);
  panel.station = ToEdge(left + ScaleX(20), layout.stationRowTop);
  panel.stationReading = From(left + Width("S") + ScaleX(1), Width("0") + ScaleX(1), layout.stationRowTop);
  panel.marker = AtEdge(Width("M") + ScaleX(3), layout.stationRowTop);
  panel.fixQuality = From(left, Widest({"NO FIX", "AGPS", "DGPS", "RTK", "CODE"}), layout.gpsRow1Top);
  panel.gpsLightA = From(panel.fixQuality.right + ScaleX(1), ScaleX(10), layout.gpsRow1Top);
  panel.gpsLightB = From(panel.gpsLightA.right + ScaleX(3), ScaleX(10), layout.gpsRow1Top);
  panel.sentenceCount = ToEdge(panel.gpsLightB.right + ScaleX(3), layout.gpsRow1Top);
  panel.dop = From(left, Width("P:99.9 ") + dopMargin, layout.gpsRow2Top);
  panel.satellites = ToEdge(panel.dop.right + dopGap, layout.gpsRow2Top);
  panel.coordinate1Label = From(left, Widest({"N", "S", "W", "E"}), layout.gpsRow3Top);
  panel.coordinate2Label = From(left, panel.coordinate1Label.Width(), layout.gpsRow4Top);
}

void LayoutSpeedRow(int top, int leftOfCentre, int scaleMargin) {
  const ScreenMetrics& screen = gScreenMetrics;
  StatusPanel& panel = gStatusPanel;
  const int left = static_cast<int>(screen.curveLeft + screen.curveWidth * 0.5 - leftOfCentre);
  panel.speed = From(left, Width("Speed:99.99 km/h") + ScaleX(10), top);
  panel.speedScale = Between(screen.curveWidth - Width("99.99") - scaleMargin, screen.curveWidth, top);
  panel.speed.right = std::min(panel.speed.right, panel.speedScale.left);
  panel.speedZero = From(screen.curveLeft, Width("0") + 1, top);
}

// In the place of the speed bar, which a calibration hides: below the plot, no wider than it, and above the values.
void LayoutCalibrationMessage(int top, int bottom) {
  const ScreenMetrics& screen = gScreenMetrics;
  const int right = std::min(screen.clientWidth - ScaleX(5), screen.curveLeft + screen.curveWidth);
  gStatusPanel.calibrationMessage = {ScaleX(5), top, right, bottom};
}

// A space's width between a field and the next, so that two texts never read as one: "F:123000AB" and "B:12.50V"
// side by side would read as "F:123000AB:12.50V".
int Gap() { return std::max(Width(" "), ScaleX(2)); }

// The file name takes the room left up to `right`, and the VKQZ-VQ7's orientation letter takes its own from the
// end of it.
void LayoutFileName(int left, int right, int top, int letterMargin) {
  StatusPanel& panel = gStatusPanel;
  panel.fileName = Between(left, right - Gap(), top);
  if (!ModelIs(InstrumentType::QZVQ7)) return;
  const int letter = Widest({"H", "V"}, gDrawingKit.fontBold) + letterMargin;
  panel.orientation = Between(panel.fileName.right - letter, panel.fileName.right, top);
  panel.fileName.right = panel.orientation.left - Gap();
}

// The magnetometer's rows. Five or six take the room of four, which in portrait reaches down to the buttons, and
// lie as close as that room needs, in the small font, but no closer than its digits need to be drawn whole and
// apart: the portrait logging screen leaves six such rows room between the speed bar and the buttons.
struct SensorRows {
  int top;
  int room;
  platform::Font font;
};

SensorRows PackedSensorRows(int sensors) {
  const LoggingLayout& layout = gLogLayout;
  constexpr int kTighterThanRows = 3;
  const int bottom = ByOrientation(gScreenMetrics.buttonTop, layout.lineRowTop - ScaleY(2));
  const int row = std::max(layout.rowHeight - kTighterThanRows, LeastSensorRowHeight());
  return {layout.valueRow1Top, std::min(bottom - layout.valueRow1Top, sensors * row), gDrawingKit.fontSmall};
}

}  // namespace

void LayoutLoggingFields() {
  const LoggingLayout& layout = gLogLayout;
  StatusPanel& panel = gStatusPanel;
  const int left = layout.panelLeft;
  panel.mapScale = From(left, Width("Sc:99999 ft"), layout.headerRow1Top);  // and not into the state beneath it
  panel.handheldBattery = AtEdge(Width("999%") + ScaleX(3), layout.headerRow1Top);
  panel.state = From(left, Widest({"Stand By", "Logging", "Monitor"}), layout.headerRow2Top);
  panel.state.bottom += 3;
  panel.instrumentStatus = AtEdge(InstrumentBatteryWidth(), layout.headerRow2Top);
  panel.readingMode = AtEdge(ModeLetterWidth() + 1, layout.fileRowTop);
  LayoutFileName(left, panel.readingMode.left, layout.fileRowTop, 1);
  LayoutValueRows(gScreenMetrics.clientWidth);
  LayoutSurveyColumn(left, 0, ScaleX(9));
  panel.coordinate1 = ToEdge(panel.coordinate1Label.right + ScaleX(1), layout.gpsRow3Top);
  panel.coordinate2 = ToEdge(panel.coordinate1.left, layout.gpsRow4Top);
  panel.zone = AtEdge(Width("Z33") + ScaleX(3), layout.gpsRow4Top);
  LayoutSpeedRow(gScreenMetrics.curveHeight + ScaleY(4), ScaleX(40), ScaleX(2));
  const int messageTop = gScreenMetrics.curveHeight + ScaleY(10);
  LayoutCalibrationMessage(messageTop, messageTop + layout.rowHeight + 5);
}

void LayoutLoggingFieldsCompact() {
  const ScreenMetrics& screen = gScreenMetrics;
  const LoggingLayout& layout = gLogLayout;
  StatusPanel& panel = gStatusPanel;
  const int header = layout.headerRow1Top;
  panel.handheldBattery = AtEdge(Width("999%") + ScaleX(3), header);
  const int statusRight = panel.handheldBattery.left - Gap();
  panel.instrumentStatus = Between(statusRight - InstrumentBatteryWidth(), statusRight, header);
  panel.state = From(screen.curveLeft, Widest({"StB", "Log", "Mon"}), header);
  panel.readingMode = From(panel.state.right + ScaleX(2), ModeLetterWidth(), header);
  LayoutFileName(panel.readingMode.right + ScaleX(4), panel.instrumentStatus.left, header, ScaleX(1));
  LayoutValueRows(ScaleX(135));
  LayoutSurveyColumn(layout.secondColumnLeft, ScaleX(9), 0);
  // Only a large screen has room for coordinates. On the others these two fields carry messages.
  if (IsLargeScreen()) {
    panel.coordinate1 = ToEdge(panel.coordinate1Label.right + 2, layout.gpsRow3Top);
    panel.coordinate2 = ToEdge(panel.coordinate1.left, layout.gpsRow4Top);
  } else {
    panel.coordinate1 = ToEdge(layout.secondColumnLeft, layout.gpsRow1Top + layout.rowHeight / 2);
    panel.coordinate2 = ToEdge(layout.secondColumnLeft, layout.gpsRow2Top);
  }
  panel.zone = AtEdge(Width("Z33") + ScaleDots(3), panel.coordinate2.top);
  LayoutSpeedRow(screen.curveTop + screen.curveHeight - 1, 40, ScaleX(1));
  // The top row has no room for the map's scale beside the file name, so it stands beneath the map, left of the
  // speed.
  panel.mapScale = Between(panel.speed.left - Gap() - Width("S:99999 ft"), panel.speed.left - Gap(), panel.speed.top);
  const int messageTop = screen.curveTop + screen.curveHeight;
  LayoutCalibrationMessage(messageTop, std::min(messageTop + layout.rowHeight + ScaleY(5), layout.valueRow1Top));
}

int LeastSensorRowHeight() { return platform::DigitRowHeight(gDrawingKit.fontSmall); }

void LayoutSensorRows() {
  const int sensors = gSettings.jwxSensorCount;
  const int count = std::max(sensors, 4);
  const SensorRows rows = sensors > 4
                              ? PackedSensorRows(sensors)
                              : SensorRows{gLogLayout.valueRow1Top, 4 * gLogLayout.rowHeight, gDrawingKit.fontBold};
  gStatusPanel.sensorFont = rows.font;
  const int countWidth = Widest({"9999"}, rows.font) + 1;
  const int valueWidth = Widest({"999999.999"}, rows.font);
  const int left = gLogLayout.panelLeft;
  const int countLeft = ByOrientation(left + valueWidth + Gap(), gScreenMetrics.clientWidth - countWidth);
  for (int row = 0; row < count; ++row) {
    const int top = rows.top + row * rows.room / count;
    const int bottom = rows.top + (row + 1) * rows.room / count;
    gStatusPanel.Value(row) = {left, top, left + valueWidth, bottom};
    gStatusPanel.sensorCount[row] = {countLeft, top, countLeft + countWidth, bottom};
  }
}

}  // namespace kuv

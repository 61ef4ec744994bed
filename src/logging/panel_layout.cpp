#include "logging/panel_layout.h"

#include <algorithm>

#include "core/models.h"
#include "core/screen_metrics.h"
#include "core/status_panel.h"
#include "platform/canvas.h"

namespace kuv {
namespace {

using platform::Rect;

template <typename Samples = std::initializer_list<std::string_view>>
int Widest(const Samples& samples, const platform::Font& font = gDrawingKit.fontNormal) {
  int widest = 0;
  for (const std::string_view sample : samples) widest = std::max(widest, platform::TextWidth(sample, font));
  return widest;
}

int Width(std::string_view sample) { return Widest({sample}); }
int ModeLetterWidth() { return Widest({"M", "W", "A"}, gDrawingKit.fontBold); }
int OrientationLetterWidth() { return Widest({"H", "V"}, gDrawingKit.fontBold); }

// The instrument's battery, or the mode that the conductivity meters show in its place.
int InstrumentStatusWidth() { return Widest({"B:99.99V", "Mode:H", "M:H40", "Rdgs:6"}); }
int BatteryWidth() { return Widest({"999%"}, gDrawingKit.fontBold); }

// A space's width between a field and the next, so that two texts never read as one: "F:123000AB" and "B:12.50V"
// side by side would read as "F:123000AB:12.50V".
int Gap() { return std::max(Width(" "), ScaleX(2)); }

// Text keeps clear of the window's right edge, where a glyph that touches it reads as cut. Two pixels show that
// nothing is, and a wider margin would cost the large screens' fields room that their texts need.
constexpr int kEdgeMargin = 2;

Rect Between(int left, int right, int top) { return {left, top, right, top + gLogLayout.rowHeight}; }
Rect From(int left, int width, int top) { return Between(left, left + width, top); }
Rect ToEdge(int left, int top) { return Between(left, gScreenMetrics.clientWidth - kEdgeMargin, top); }
Rect AtEdge(int width, int top) { return ToEdge(gScreenMetrics.clientWidth - kEdgeMargin - width, top); }

// Labels stand at their column's left edge, and their fields begin a gap past the widest of them, or `designWidth`
// past the edge where that is further.
int LabelRoom(int designWidth, int widestLabel) { return std::max(ScaleX(designWidth), widestLabel + Gap()); }

void LayoutValueRows(int right) {
  const LoggingLayout& layout = gLogLayout;
  const int labels = std::max(Widest(ThisModel().channels.valueLabels), Widest({"4:", "T:"}));
  const int left = layout.panelLeft + LabelRoom(12, labels);
  for (int row = 0; row < 4; ++row)
    gStatusPanel.Value(row) = Between(left, right, layout.valueRow1Top + row * layout.rowHeight);
  gStatusPanel.value4Label = From(layout.panelLeft, Widest({"4:", "T:"}), layout.valueRow4Top);
}

// From the line down to the coordinates. `dopMargin` and `dopGap` lie inside and behind the DOP field.
void LayoutSurveyColumn(int left, int dopMargin, int dopGap) {
  const LoggingLayout& layout = gLogLayout;
  StatusPanel& panel = gStatusPanel;
  const int valueLeft = left + LabelRoom(20, Widest({"Ln :", "St :", "St:", "S   :"}));
  panel.line = ToEdge(valueLeft, layout.lineRowTop);
  panel.station = ToEdge(valueLeft, layout.stationRowTop);
  panel.stationReading = From(left + Width("S") + ScaleX(1), Width("0") + ScaleX(1), layout.stationRowTop);
  panel.marker = AtEdge(Widest({"M"}, gDrawingKit.fontBold), layout.stationRowTop);
  panel.fixQuality = From(left, Widest({"NO FIX", "AGPS", "DGPS", "RTK", "CODE"}), layout.gpsRow1Top);
  panel.gpsLightA = From(panel.fixQuality.right + ScaleX(1), ScaleX(10), layout.gpsRow1Top);
  panel.gpsLightB = From(panel.gpsLightA.right + ScaleX(3), ScaleX(10), layout.gpsRow1Top);
  panel.sentenceCount = ToEdge(panel.gpsLightB.right + ScaleX(3), layout.gpsRow1Top);
  panel.dop = From(left, Width("P:99.9 ") + dopMargin, layout.gpsRow2Top);
  panel.satellites = ToEdge(panel.dop.right + dopGap, layout.gpsRow2Top);
  panel.coordinate1Label = From(left, Widest({"N", "S", "W", "E"}), layout.gpsRow3Top);
  panel.coordinate2Label = From(left, panel.coordinate1Label.Width(), layout.gpsRow4Top);
}

// Beside their hemisphere letters.
void LayoutCoordinates() {
  StatusPanel& panel = gStatusPanel;
  panel.coordinate1 = ToEdge(panel.coordinate1Label.right + Gap(), panel.coordinate1Label.top);
  panel.coordinate2 = ToEdge(panel.coordinate1.left, panel.coordinate2Label.top);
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

// The file name takes the room left up to `right`.
void LayoutFileName(int left, int right, int top) { gStatusPanel.fileName = Between(left, right - Gap(), top); }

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
  panel.handheldBattery = AtEdge(BatteryWidth(), layout.headerRow1Top);
  // Room beneath for the descender of "Stand By", and the status beside it on the same baseline.
  panel.state = From(left, Widest({"Stand By", "Logging", "Monitor"}), layout.headerRow2Top);
  panel.state.bottom += 3;
  panel.instrumentStatus = AtEdge(InstrumentStatusWidth(), layout.headerRow2Top);
  panel.instrumentStatus.left = std::max(panel.instrumentStatus.left, panel.state.right + Gap());
  panel.instrumentStatus.bottom = panel.state.bottom;
  panel.readingMode = AtEdge(ModeLetterWidth(), layout.fileRowTop);
  LayoutFileName(left, panel.readingMode.left, layout.fileRowTop);
  LayoutValueRows(gScreenMetrics.clientWidth - kEdgeMargin);
  // The file row has no room for a second letter beside eight wide characters, so the VKQZ-VQ7's orientation stands
  // at the end of the first value row, beside the values that it tells. The rows beneath keep their room for the
  // count of a reading's samples.
  if (ModelIs(InstrumentType::QZVQ7)) {
    panel.orientation = AtEdge(OrientationLetterWidth(), layout.valueRow1Top);
    panel.value1.right = panel.orientation.left - Gap();
  }
  LayoutSurveyColumn(left, 0, ScaleX(9));
  LayoutCoordinates();
  panel.zone = AtEdge(Width("Z33"), layout.gpsRow4Top);
  LayoutSpeedRow(gScreenMetrics.curveHeight + ScaleY(4), ScaleX(40), ScaleX(2));
  const int messageTop = gScreenMetrics.curveHeight + ScaleY(10);
  LayoutCalibrationMessage(messageTop, messageTop + layout.rowHeight + 5);
}

void LayoutLoggingFieldsCompact() {
  const ScreenMetrics& screen = gScreenMetrics;
  const LoggingLayout& layout = gLogLayout;
  StatusPanel& panel = gStatusPanel;
  const int header = layout.headerRow1Top;
  panel.handheldBattery = AtEdge(BatteryWidth(), header);
  const int statusRight = panel.handheldBattery.left - Gap();
  panel.instrumentStatus = Between(statusRight - InstrumentStatusWidth(), statusRight, header);
  panel.state = From(screen.curveLeft, Widest({"StB", "Log", "Mon"}), header);
  panel.readingMode = From(panel.state.right + Gap(), ModeLetterWidth(), header);
  LayoutFileName(panel.readingMode.right + ScaleX(4), panel.instrumentStatus.left, header);
  // The VKQZ-VQ7's orientation letter takes its own room from the end of the file name.
  if (ModelIs(InstrumentType::QZVQ7)) {
    const int letter = OrientationLetterWidth() + ScaleX(1);
    panel.orientation = Between(panel.fileName.right - letter, panel.fileName.right, header);
    panel.fileName.right = panel.orientation.left - Gap();
  }
  LayoutValueRows(ScaleX(135));
  LayoutSurveyColumn(layout.secondColumnLeft, ScaleX(9), 0);
  // Only a large screen has room for coordinates. On the others these two fields carry messages.
  if (IsLargeScreen()) {
    LayoutCoordinates();
  } else {
    panel.coordinate1 = ToEdge(layout.secondColumnLeft, layout.gpsRow1Top + layout.rowHeight / 2);
    panel.coordinate2 = ToEdge(layout.secondColumnLeft, layout.gpsRow2Top);
  }
  panel.zone = AtEdge(Width("Z33"), panel.coordinate2.top);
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
  const int countLeft = ByOrientation(left + valueWidth + Gap(), gScreenMetrics.clientWidth - kEdgeMargin - countWidth);
  for (int row = 0; row < count; ++row) {
    const int top = rows.top + row * rows.room / count;
    const int bottom = rows.top + (row + 1) * rows.room / count;
    gStatusPanel.Value(row) = {left, top, left + valueWidth, bottom};
    gStatusPanel.sensorCount[row] = {countLeft, top, countLeft + countWidth, bottom};
  }
}

}  // namespace kuv

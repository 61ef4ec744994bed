/*
 * Draws the labels and settled values of the status panel into the rectangles that the layout has
 * put in gStatusPanel, which therefore has to be laid out first. LoggingOnPaint goes through the
 * panel part by part and leaves out what does not apply, such as the map's scale while no map is
 * shown. ShowLogState can also be called alone, to renew the state without the rest.
 */
#include "logging/panel_paint.h"

#include "core/models.h"
#include "core/numbers.h"
#include "core/run_state.h"
#include "core/screen_metrics.h"
#include "core/status_panel.h"
#include "core/text.h"
#include "datafile/data_file.h"
#include "positioning/gps_fix.h"

namespace kuv {
namespace {

using enum InstrumentType;
using platform::Rect;

// From the left edge of the field's column, which the layout leaves room enough for its labels.
void WriteLabel(const Rect& field, int columnLeft, std::string_view label) {
  WriteField({columnLeft, field.top, field.left, field.bottom}, label);
}

int SurveyColumnLeft() { return ByOrientation(gLogLayout.secondColumnLeft, gLogLayout.panelLeft); }

void PaintMapScale() {
  const char* unit = gSettings.units == LengthUnit::METERS ? "m" : "ft";
  const int scale = gSettings.mapScale;
  WriteField(gStatusPanel.mapScale, ByOrientation(Format("S:%5d%s", scale, unit), Format("Sc:%5d %s", scale, unit)));
}

void PaintStationLabel() {
  // A conductivity meter other than the RIMZJ numbers the readings of a station in manual mode,
  // and shows that number inside the label.
  const bool countsReadings = IsConductivityMeter() && gSettings.surveyMode == SurveyMode::MANUAL && !ModelIs(RIMZJ);
  if (!countsReadings) {
    WriteLabel(gStatusPanel.station, SurveyColumnLeft(), IsConductivityMeter() ? "St:" : "St :");
    return;
  }
  // The digit's field lies within the label's, over the blanks behind the "S", so the label has to
  // be written first.
  WriteLabel(gStatusPanel.station, SurveyColumnLeft(), "S   :");
  WriteField(gStatusPanel.stationReading, Format("%1d", gStation.readingIndex));
}

void PaintInstrumentFields() {
  // Indexed by the survey mode, so the letters must keep the order of that enum; at() throws for a
  // value past the third.
  constexpr std::array kModeLetters = {"A", "W", "M"};
  if (IsJqFamily() && !IsQ5Variant()) WriteField(gStatusPanel.instrumentStatus, "B:        ");
  WriteField(gStatusPanel.readingMode, kModeLetters.at(Index(gSettings.surveyMode)), gDrawingKit.fontBold);
  // Counts the labels written, not those passed, so an empty label leaves no gap: "a", "" and "b"
  // take rows 0 and 1.
  int row = 0;
  for (const std::string_view label : ThisModel().channels.valueLabels)
    if (!label.empty()) WriteLabel(gStatusPanel.Value(row++), gLogLayout.panelLeft, label);
  WriteLabel(gStatusPanel.line, SurveyColumnLeft(), "Ln :");
  PaintStationLabel();
  // Without a data file the labels stand with no line or station beside them.
  if (!HasDataFile()) return;
  WriteName(gStatusPanel.line, gSettings.surveyLine, gDrawingKit.fontBold);
  ShowStation();
}

void PaintGpsFields() {
  if (gSettings.gpsEnabled) {
    WriteField(gStatusPanel.sentenceCount, Format("%6d", gGpsSentence.recordedCount));
  } else if (gScreenMetrics.portrait) {
    // With GPS off the coordinate fields are free to carry the message, whole in portrait and
    // split over both in landscape.
    WriteField(gStatusPanel.coordinate1, "GPS Disabled");
  } else {
    WriteField(gStatusPanel.coordinate1, "     GPS Input");
    WriteField(gStatusPanel.coordinate2, "      Disabled");
  }
}

void PaintSpeedRow() {
  WriteField(gStatusPanel.speedZero, "0");
  WriteField(gStatusPanel.speedScale, Format("%.2f", gSettings.speedMax));
  ShowSpeed(gGpsFix.speed);
}

}  // namespace

void LoggingOnPaint() {
  constexpr std::size_t kShownNameLength = 8;
  if (gLogging.mapShown) PaintMapScale();
  ShowBattery();
  ShowLogState();
  if (HasDataFile()) WriteField(gStatusPanel.fileName, "F:" + gDataFile.baseName.substr(0, kShownNameLength));
  if (gSettings.instrumentEnabled) PaintInstrumentFields();
  PaintGpsFields();
  if (gReadingDisplay.speedBarShown) PaintSpeedRow();
}

void ShowLogState() {
  // The layout measures these same texts for the field's width, so a new or longer one has to be
  // added there too.
  switch (gLogging.state) {
    case LOG_MONITOR: return ShowField(gStatusPanel.state, ByOrientation("Mon", "Monitor"));
    case LOG_STANDBY: return ShowField(gStatusPanel.state, ByOrientation("StB", "Stand By"));
    case LOG_LOGGING: return ShowField(gStatusPanel.state, ByOrientation("Log", "Logging"));
  }
}

}  // namespace kuv

/*
 * Puts what a decoded sentence says into the status panel: satellites, fix quality, DOP,
 * coordinates, speed, sentence count and the two status lights. ShowCoordinates chooses between a
 * grid position and a geodetic one by the global sentence table, and both ways end in ShowPair.
 * The fix fields and coordinates come from the GpsReport that is passed in, but ShowStatusLight
 * reads gGpsFix, which has to be up to date by then.
 */
#include "positioning/gps_fields.h"

#include "core/plot_setup.h"
#include "core/run_state.h"
#include "core/screen_metrics.h"
#include "core/setting_lists.h"
#include "core/status_panel.h"
#include "core/text.h"
#include "core/windows.h"
#include "platform/canvas.h"
#include "plots/plot_windows.h"
#include "positioning/gps_fix.h"
#include "positioning/sentence.h"

namespace kuv {
namespace {

using enum GpsFieldKind;
using platform::Rect;

constexpr std::string_view kNotAvailable = "     N/A     ";

// Padded to 12 characters so that the unit symbol keeps its column: 1234.5 becomes 1234.50 and
// five blanks of padding. A longer number is not cut but pushes the symbol to the right.
std::string LengthText(double value, const UnitOfLength& unit) { return Format("%-12.2f %s", value, unit.symbol); }

void ShowPair(std::string_view label1, std::string_view value1, std::string_view label2, std::string_view value2) {
  const StatusPanel& panel = gStatusPanel;
  ShowField(panel.coordinate1Label, label1);
  ShowField(panel.coordinate1, value1);
  ShowField(panel.coordinate2Label, label2);
  ShowField(panel.coordinate2, value2);
}

std::string_view LetterOf(std::string_view sentence, GpsFieldKind kind) {
  return Slice(FieldOf(sentence, gGpsSentenceTable, kind).value_or(""), 0, 1);
}

// In a UTM display's unit, which the easting leaves out for the zone's sake.
void ShowGeodeticPosition(std::string_view sentence, const UtmPosition& utm) {
  const std::optional<LengthUnit> display = UnitOfDisplay(gSettings.coordinateDisplay);
  if (!display) {
    const auto field = [&](GpsFieldKind kind) { return FieldOf(sentence, gGpsSentenceTable, kind).value_or(""); };
    // The angles come from the sentence's own text and not from `utm`, so no projection stands
    // between the receiver's digits and the display.
    ShowPair(LetterOf(sentence, NS), LatitudeText(field(LATITUDE)), LetterOf(sentence, EW),
             LongitudeText(field(LONGITUDE)));
    return;
  }
  const GroundPoint shown = FromMeters(utm.meters, *display);
  ShowPair("N", LengthText(shown.northing, UnitOf(*display)), "E", Format("%-12.2f", shown.easting));
  ShowField(gStatusPanel.zone, Format("Z%-2d", utm.zone));
}

bool StatusIsGood() {
  const Settings& s = gSettings;
  // With the warning off, or an input type that the mask does not apply to, the light is green
  // whatever the fix is.
  if (!s.gpsWarning || !WarningMaskApplies(s.gpsInputType)) return true;
  const GpsFix& fix = gGpsFix;
  // The setting counts from 0 and the quality from 1, so a setting of 3 asks for quality 4. With a
  // gpsQualityMatch of 0 a quality of 5 passes as well; otherwise 4 alone does.
  const int quality = s.gpsMinQuality + 1;
  const bool goodQuality = s.gpsQualityMatch == 0 ? fix.quality >= quality : fix.quality == quality;
  // A DOP that is not known passes; only one above the limit can turn the light red.
  return fix.satellites >= s.gpsMinSatellites && (!fix.dop || *fix.dop <= s.gpsMaxDop) && goodQuality;
}

void DrawLight(const Rect& light, const platform::Pen& pen, const platform::Brush& brush) {
  FillField(light);
  platform::Canvas(gAppWindows.logging).Ellipse({light.left, light.top + 1, light.right, light.bottom}, pen, brush);
}

}  // namespace

void ShowFixFields(const GpsReport& report) {
  const StatusPanel& panel = gStatusPanel;
  if (report.satellites) ShowField(panel.satellites, Format("Sat: %2d", *report.satellites));
  if (report.quality) ShowField(panel.fixQuality, report.qualityLabel);
}

void ShowDop(std::optional<float> dop, bool shortened) {
  // From 10 on a shortened DOP takes five characters instead of six: 12.3 is shown as "P: 12" and
  // not as "P:12.3".
  constexpr float kWidest = 10;
  ShowField(gStatusPanel.dop, dop ? Format(shortened && *dop >= kWidest ? "P:%3.0f" : "P:%3.1f", *dop) : "");
}

bool CoordinatesShown() { return !gScreenMetrics.portrait || IsLargeScreen(); }

std::optional<LengthUnit> UnitOfDisplay(CoordinateDisplay display) {
  return kCoordinateDisplays.at(Index(display)).unit;
}

void ShowGridPosition(GroundPoint meters, GroundPoint working, GridSource source) {
  if (!CoordinatesShown()) return;
  const std::optional<LengthUnit> display = UnitOfDisplay(gSettings.coordinateDisplay);
  const UnitOfLength& unit = UnitOf(display.value_or(gSettings.units));
  GroundPoint shown = working;
  if (display) shown = source == GridSource::RECEIVER ? FromMeters(meters, *display) : Scaled(meters, unit.perMeter);
  ShowPair("N", LengthText(shown.northing, unit), "E", LengthText(shown.easting, unit));
}

void ShowCoordinates(std::string_view sentence, const GpsReport& report) {
  if (!CoordinatesShown()) return;
  const bool grid = IsGridSentence(gGpsSentenceTable);
  if (!report.usable) {
    // An unusable fix overwrites the coordinates, so that the last good ones are not taken for
    // current. The labels of a geodetic sentence go blank because its letters would come from the
    // sentence itself.
    ShowPair(grid ? "N" : "", kNotAvailable, grid ? "E" : "", kNotAvailable);
  } else if (grid) {
    // A report is usable only when it has a position, so the optional can be read here without a
    // test.
    const GroundPoint meters = report.position->meters;
    ShowGridPosition(meters, WorkingPositionOf(*report.position, gSettings.gpsInputType, gSettings.units),
                     GridSource::RECEIVER);
  } else {
    ShowGeodeticPosition(sentence, *report.position);
  }
}

void ShowStatusLight() {
  const StatusPanel& panel = gStatusPanel;
  const DrawingKit& kit = gDrawingKit;
  const bool good = StatusIsGood();
  const Rect& coloured = gGpsFix.statusOnA ? panel.gpsLightA : panel.gpsLightB;
  const Rect& white = gGpsFix.statusOnA ? panel.gpsLightB : panel.gpsLightA;
  DrawLight(white, kit.whitePen, kit.whiteBrush);
  DrawLight(coloured, good ? kit.greenPen : kit.redPen, good ? kit.greenBrush : kit.redBrush);
  // Each call swaps the lights, so this has to be called just once for a sentence or the
  // alternation is lost.
  gGpsFix.statusOnA = !gGpsFix.statusOnA;
}

void ShowSpeedWithBar(float speed) {
  const float shown = ShowSpeed(speed);
  // The bar is given the distance from the top of the scale: with a speedMax of 10, a shown speed
  // of 4 and a gain of 20 that is (10 - 4) * 20 = 120. A speed above speedMax makes it negative.
  DrawSpeedBar(ToInt((gSettings.speedMax - shown) * gPlotSetup.speedBarGain));
}

void ShowSentenceCount() { ShowField(gStatusPanel.sentenceCount, Format("%6d", gGpsSentence.recordedCount)); }

}  // namespace kuv

/*
 * Draws straight into the logging window, through a new Canvas for each fill or text. The Show
 * functions fill a field's background before they write, so that a shorter text leaves nothing of
 * a longer one behind. Rectangles come from gStatusPanel, fonts and brushes from gDrawingKit, so
 * both must be set up before the first call.
 */
#include "core/status_panel.h"

#include "core/numbers.h"
#include "core/run_state.h"
#include "core/text.h"
#include "core/windows.h"
#include "platform/canvas.h"
#include "platform/power.h"

namespace kuv {
namespace {

using platform::Canvas;
using platform::Font;
using platform::Rect;

bool IsBatteryDue() {
  constexpr Tick kBatteryPeriodMs = 180000;
  return platform::TickCount() - gReadingDisplay.batteryShownTick > kBatteryPeriodMs;
}

}  // namespace

void FillField(const Rect& field, const platform::Brush& brush) { Canvas(gAppWindows.logging).Fill(field, brush); }

void WriteField(const Rect& field, std::string_view text, const Font& font) {
  // Empty or blank text draws nothing, so ShowField with such a text just clears the field.
  if (text.find_first_not_of(' ') != std::string_view::npos) Canvas(gAppWindows.logging).TextIn(field, text, font);
}

void WriteName(const Rect& field, std::string_view name, const Font& font) {
  if (name.find_first_not_of(' ') != std::string_view::npos) Canvas(gAppWindows.logging).NameIn(field, name, font);
}

void ShowField(const Rect& field, std::string_view text, const Font& font) {
  FillField(field);
  WriteField(field, text, font);
}

void PaintValueFieldBackground(const Rect& field) {
  FillField(field, IsLogging() ? gDrawingKit.greenBrush : gDrawingKit.greyBrush);
}

void ShowValue(const Rect& field, std::string_view text) {
  PaintValueFieldBackground(field);
  WriteField(field, text, gDrawingKit.fontBold);
}

const Font& SensorFont() {
  // As long as the magnetometer's own font has no height, its fields fall back to the bold one.
  return ModelIs(InstrumentType::JWX) && gStatusPanel.sensorFont.height > 0 ? gStatusPanel.sensorFont
                                                                            : gDrawingKit.fontBold;
}

void ShowStation() {
  Rect upToMarker = gStatusPanel.station;
  // The copy ends where the marker field begins, so that clearing the old station leaves the
  // marker standing.
  upToMarker.right = gStatusPanel.marker.left;
  ShowField(upToMarker, Format("%-11.2f", gStation.value), gDrawingKit.fontBold);
}

SpeedInUnit SpeedIn(SpeedUnit unit, float speed, LengthUnit working) {
  struct Unit {
    const char* symbol;
    double fromMeters;
    double fromFeet;
  };
  // The rows follow SpeedUnit, which picks one by position. The factors apply to one meter or one
  // foot per second: 10 ft/s shown in km/h is 10 * 1.0973 = 10.973.
  constexpr std::array<Unit, 4> kUnits = {
      {{"m/s", 1, 0.3048}, {"ft/s", 3.28084, 1}, {"km/h", 3.6, 1.0973}, {"mph", 2.2369, 0.6818}}};
  const Unit& shown = kUnits.at(Index(unit));
  return {ToFloat(speed * (working == LengthUnit::METERS ? shown.fromMeters : shown.fromFeet)), shown.symbol};
}

float ShowSpeed(float speed) {
  const SpeedInUnit shown = SpeedIn(gSettings.speedUnits, speed, gSettings.units);
  ShowField(gStatusPanel.speed, Format("Speed:%5.2f %s", shown.value, shown.symbol));
  // Not rounded, unlike the two decimals in the field.
  return shown.value;
}

void ShowBattery() {
  // A repaint within the three minutes shows the stored percentage again, without asking the
  // device.
  if (IsBatteryDue()) {
    gReadingDisplay.powerStatus = platform::BatteryPercent();
    gReadingDisplay.batteryShownTick = platform::TickCount();
  }
  ShowField(gStatusPanel.handheldBattery, Format("%3d%c", gReadingDisplay.powerStatus, '%'), gDrawingKit.fontBold);
}

void ShowBatteryWhenDue() {
  // Draws nothing until a new look is due, so frequent calls cost little.
  if (IsBatteryDue()) ShowBattery();
}

}  // namespace kuv

/*
 * Shows and stores the GPS dialog through lists of fields, each tying a control to a setting. The
 * same lists serve opening and storing, while the unit list and the warning labels follow the
 * input type. Storing has a fixed order, because later steps read settings that earlier ones have
 * written.
 */
#include "app/gps_port_setup.h"

#include "core/config_file.h"
#include "core/dialog_fields.h"
#include "core/gps_sentence_table.h"
#include "core/run_state.h"
#include "core/screen_metrics.h"
#include "core/setting_lists.h"
#include "logging/gps_warning_mask.h"
#include "resources/dialogs/gps_setup.h"

namespace kuv {
namespace {

using namespace resources;
using enum GpsInputType;

constexpr const char* kLengthDop = "Quality m";

Fields WarningFields() { return WarningMaskFields({"Eq./Above", "Equal"}); }

Fields PortFields() {
  // A place in this list is turned straight into a GpsInputType, so the labels must stay in the
  // order of that type's values.
  const Entries inputs = {"GGA/GSA", "GGA", "POS", "LLK", "LLQ", "GLL", "GGK", "RTS pGGA", "RTS Trimble"};
  return {ListField(IDC_GPS_ENABLED, {"Disabled", "Enabled"}, gSettings.gpsEnabled),
          ListField(IDC_GPS_INPUT, inputs, gSettings.gpsInputType),
          ListField(IDC_GPS_PORT, ComPortEntries(), gSettings.gpsPortIndex),
          ListField(IDC_GPS_BAUD, NumberEntries(kBaudRates), gSettings.gpsBaudIndex),
          ListField(IDC_GPS_PARITY, LabelsOf(kParities, &ParityEntry::label), gSettings.gpsParityIndex),
          ListField(IDC_GPS_DATA_BITS, NumberEntries(kDataBits), gSettings.gpsDataBitsIndex),
          ListField(IDC_GPS_STOP_BITS, NumberEntries(kStopBits), gSettings.gpsStopBitsIndex),
          ListField(IDC_GPS_DISPLAY_RATE, {"1 Hz", "2 Hz"}, gSettings.gpsDisplayRate)};
}

// The two total-station types say in what unit their coordinates come.
std::optional<Field> RtsUnitsField(GpsInputType type) {
  // One control serves two settings with different choices, so the type decides both what it lists
  // and where its choice is stored.
  if (type == RTS_PGGA) return ListField(IDC_RTS_UNITS, {"m or ft", "US Feet"}, gSettings.rtsPggaUnits);
  if (type == RTS_TRIMBLE) return ListField(IDC_RTS_UNITS, {"meters", "feet", "US Feet"}, gSettings.rtsTrimbleUnits);
  return std::nullopt;
}

void ShowInputType(const Dialog& dialog, GpsInputType type) {
  const std::optional<Field> units = RtsUnitsField(type);
  if (units) units->show(dialog);
  // The label and the list are hidden for an input type without a unit choice.
  dialog.Item(IDC_RTS_UNITS_LABEL).Show(units.has_value());
  dialog.Item(IDC_RTS_UNITS).Show(units.has_value());
  ShowWarningLabels(dialog, type, kLengthDop);
}

void OpenGpsPortSetup(Dialog& dialog) {
  ShowFields(dialog, PortFields());
  ShowFields(dialog, WarningFields());
  ShowInputType(dialog, gSettings.gpsInputType);
}

void OnInputChosen(Dialog& dialog, int id) {
  const int selection = dialog.Item(IDC_GPS_INPUT).Selection();
  // The type comes from the list, since gSettings keeps the old one until OK. Changes of other
  // controls arrive here too, and an empty selection is no type.
  if (id == IDC_GPS_INPUT && selection != platform::kNoSelection) ShowInputType(dialog, GpsInputType{selection});
}

void StoreGpsPortSetup(Dialog& dialog) {
  // This goes first: the map flag, the unit field and the display interval below are taken from
  // the settings it stores.
  StoreFields(dialog, PortFields());
  gLogging.mapShown = gSettings.gpsEnabled;
  // Only the unit of the type just stored is written, so choosing RTS_PGGA leaves rtsTrimbleUnits
  // as it was.
  if (const std::optional<Field> units = RtsUnitsField(gSettings.gpsInputType)) units->store(dialog);
  SetGpsSentenceTable();
  gSettings.gpsDisplayIntervalMs = GpsDisplayIntervalMs(gSettings.gpsDisplayRate);
  StoreFields(dialog, WarningFields());
}

void GetGPSPortSetupDlgProc(Dialog& dialog, const platform::Message& message) {
  HandleDialog(dialog, message, {.init = OpenGpsPortSetup, .ok = StoreGpsPortSetup, .change = OnInputChosen});
}

}  // namespace

void RunGpsPortSetup() {
  RunDialog(ByOrientation(GetGPSPortSetupV(), GetGPSPortSetup()), GetGPSPortSetupDlgProc);
  // After OK and after Cancel alike.
  AccessConfigFile(ConfigAccess::SAVE);
}

}  // namespace kuv

/*
 * Picks the dialog for the current model, fills it, and on OK stores it and saves the
 * configuration file. One function lists the fields for both showing and storing, so the two
 * cannot differ in what they cover. A confirmed reset deletes the configuration file instead, and
 * ends the dialog with a result of its own that the caller learns of.
 */
#include "app/logger_setup.h"

#include "core/config_file.h"
#include "core/dialog_fields.h"
#include "core/models.h"
#include "core/screen_metrics.h"
#include "core/setting_lists.h"
#include "core/settings.h"
#include "resources/dialogs/logger_setup.h"

namespace kuv {
namespace {

using namespace resources;
using enum InstrumentType;

constexpr int kSettingsReset = 3;  // beside OK and Cancel

platform::DialogTemplate LoggerSetupTemplate() {
  // LoggerFields makes the same model tests to add controls such as IDC_JWX_BAUD, so a change to
  // one needs a look at the other.
  if (ModelIs(JWX)) return ByOrientation(GetLoggerSetupJWXV(), GetLoggerSetupJWXH());
  if (ModelIs(QZVQ7)) return ByOrientation(GetLoggerSetupQZVQ7ExtV(), GetLoggerSetupQZVQ7Ext());
  return ByOrientation(GetLoggerSetupV(), GetLoggerSetup());
}

Entries MarkerPorts() {
  // "Disabled" is entry 0 and the ports start at entry 1, so the list has kMarkerEntries places in
  // all.
  Entries ports = {"Disabled"};
  for (int entry = 1; entry < kMarkerEntries; ++entry) ports.push_back(Format("COM%d:", MarkerComOfEntry(entry)));
  return ports;
}

Fields LoggerFields() {
  // A soft marker may take the numeric keys, so the first choice then leaves them out.
  const Entries pauseKeys = {HasSoftMarker() ? "any non numeric key" : "any key", "<Space Bar>", "<Enter>", "<S>"};
  Fields fields = {ListField(IDC_INSTRUMENT_PORT, ComPortEntries(), gSettings.instrumentPortIndex)};
  if (ModelIs(JWX)) {
    fields.push_back(ListField(IDC_JWX_BAUD, NumberEntries(kJwxBaudRates), gSettings.jwxBaudIndex));
  }
  if (ModelIs(QZVQ7)) fields.push_back(ListField(IDC_MARKER_PORT, MarkerPorts(), gSettings.extMarkerPort));
  // Without a soft marker this field is neither filled nor stored, and OpenLoggerSetup disables
  // its control.
  if (HasSoftMarker()) {
    const Entries modes = {"Disabled", "any numeric key", "any arrow key"};
    fields.push_back(ListField(IDC_SOFT_MARKER, modes, gSettings.softMarker));
  }
  Fields common = {ListField(IDC_UNITS, LabelsOf(kLengthUnits, &LengthUnitEntry::label), gSettings.units),
                   ListField(IDC_SPEED_UNITS, {"meters/s", "feet/s", "km/h", "mph"}, gSettings.speedUnits),
                   ListField(IDC_AUDIO, {"No", "Yes"}, gSettings.audio),
                   ListField(IDC_PAUSE_KEY, pauseKeys, gSettings.pauseKey),
                   ListField(IDC_SOFT_KEYBOARD, {"Disabled", "Enabled"}, gSettings.softKeyboard),
                   ListField(IDC_COORDINATE_DISPLAY, LabelsOf(kCoordinateDisplays, &CoordinateEntry::label),
                             gSettings.coordinateDisplay)};
  fields.insert(fields.end(), common.begin(), common.end());
  // With another model these fields are missing from the store as well, so the output port's
  // settings stay as they were.
  if (ModelIs(QZVQ7)) {
    Fields output = {ListField(IDC_DATA_OUTPUT, {"Disabled", "Enabled"}, gSettings.dataOutput),
                     ListField(IDC_TAG_DATA, {"No", "Yes (V or H)"}, gSettings.tagData),
                     ListField(IDC_OUT_PORT, ComPortEntries(), gSettings.outPortIndex),
                     ListField(IDC_OUT_BAUD, NumberEntries(kBaudRates), gSettings.outBaudIndex),
                     ListField(IDC_OUT_PARITY, LabelsOf(kParities, &ParityEntry::label), gSettings.outParityIndex),
                     ListField(IDC_OUT_DATA_BITS, NumberEntries(kDataBits), gSettings.outDataBitsIndex),
                     ListField(IDC_OUT_STOP_BITS, NumberEntries(kStopBits), gSettings.outStopBitsIndex)};
    fields.insert(fields.end(), output.begin(), output.end());
  }
  return fields;
}

void OpenLoggerSetup(Dialog& dialog) {
  // An empty label leaves the template's own text in place.
  if (const std::string_view label = ThisModel().names.portLabel; !label.empty())
    dialog.Item(IDC_PORT_LABEL).SetText(label);
  ShowFields(dialog, LoggerFields());
  // The Dovel array has no beep of its own.
  if (ModelIs(DOVEL)) {
    // This follows ShowFields, which has just put the saved audio choice into the same control.
    dialog.Item(IDC_AUDIO).SetItems({"No", "Yes"}, 0);
    dialog.Item(IDC_AUDIO).Enable(false);
  }
  if (!HasSoftMarker()) dialog.Item(IDC_SOFT_MARKER).Enable(false);
}

void StoreLoggerSetup(Dialog& dialog) {
  // The settings are stored before the file is saved, or the file would keep the old ones.
  StoreFields(dialog, LoggerFields());
  AccessConfigFile(ConfigAccess::SAVE);
}

void OnResetPressed(Dialog& dialog, int id) {
  // Changes of every control may come here, and only the reset button matters.
  if (id != IDC_RESET) return;
  // Any answer but yes leaves the dialog open and the file untouched.
  if (!platform::AskYesNo("Press YES to reset to program default settings, the program will close.",
                          "Reset to Default Settings", platform::Icon::WARNING))
    return;
  AccessConfigFile(ConfigAccess::DELETE);
  // The dialog ends with this result rather than through OK, whose handler would save the file
  // again.
  dialog.End(kSettingsReset);
}

void GetLoggerSetupDlgProc(Dialog& dialog, const platform::Message& message) {
  HandleDialog(dialog, message, {.init = OpenLoggerSetup, .ok = StoreLoggerSetup, .change = OnResetPressed});
}

}  // namespace

// True only after a confirmed reset; OK and Cancel both give false. Nothing here closes the
// program as the message promises, so that is left to the caller.
bool RunLoggerSetup() { return RunDialog(LoggerSetupTemplate(), GetLoggerSetupDlgProc) == kSettingsReset; }

}  // namespace kuv

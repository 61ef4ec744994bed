/*
 * Loads the positions of a second file for the map, or drops those already loaded. Both commands
 * take one path: it needs GPS enabled and a first fix, removes positions that are loaded, and
 * otherwise opens a file, reads it and marks it as loaded. For a text file, a dialog about its
 * columns stands between opening and reading. The value returned tells the caller whether the old
 * view has to be restored or the map has been redrawn already.
 */
#include "logging/file_commands.h"

#include "core/config_file.h"
#include "core/dialog_fields.h"
#include "core/run_state.h"
#include "core/services.h"
#include "logging/map_commands.h"
#include "platform/dialog.h"
#include "positioning/external_files.h"
#include "positioning/external_positions.h"
#include "positioning/gps_fix.h"
#include "resources/dialogs/map_dialogs.h"

namespace kuv {
namespace {

using namespace resources;

void LabelColumns(const Dialog& dialog, int coordinateKind) {
  // Kind 0 is the first entry of the coordinates list, Lat/Lon degrees. Kinds 1 to 3 are the UTM
  // entries and share the other pair of labels.
  const bool geographic = coordinateKind == 0;
  dialog.Item(IDC_EASTING_LABEL).SetText(geographic ? "Longitude" : "Easting");
  dialog.Item(IDC_NORTHING_LABEL).SetText(geographic ? "Latitude" : "Northing");
}

// Showing and storing both build this list, so a control is read back into the same variable that
// filled it.
Fields AsciiFileFields() {
  const Entries columns = NumberedEntries("Column %d", 1, 10);
  return {ListField(IDC_ASCII_COORDINATES, {"Lat/Lon degrees", "UTM meters", "UTM feet", "UTM US feet"},
                    gExternalFile.asciiCoordinateKind),
          ListField(IDC_ASCII_EAST_COLUMN, columns, gSettings.asciiEastColumn),
          ListField(IDC_ASCII_NORTH_COLUMN, columns, gSettings.asciiNorthColumn),
          ListField(IDC_ASCII_DELIMITER, {"Space", "Comma", "Tab", "Semicolon"}, gSettings.asciiDelimiter)};
}

void ShowAsciiFileSetup(Dialog& dialog) {
  ShowFields(dialog, AsciiFileFields());
  LabelColumns(dialog, gExternalFile.asciiCoordinateKind);
}

// Goes by the selection in the list, because the stored kind does not change until OK.
void RelabelColumns(Dialog& dialog, int id) {
  if (id == IDC_ASCII_COORDINATES) LabelColumns(dialog, dialog.Item(IDC_ASCII_COORDINATES).Selection());
}

void StoreAsciiFileSetup(Dialog& dialog) {
  StoreFields(dialog, AsciiFileFields());
  AccessConfigFile(ConfigAccess::SAVE);
}

void GetAsciiFileSetupDlgProc(Dialog& dialog, const platform::Message& message) {
  HandleDialog(dialog, message, {.init = ShowAsciiFileSetup, .ok = StoreAsciiFileSetup, .change = RelabelColumns});
}

// The map shows what has changed. The profile has not changed, and comes back as it was.
Afterwards AfterExternalChange() {
  if (!gLogging.mapShown) return Afterwards::RESTORE;
  RedrawWholeMap();
  return Afterwards::NOTHING;
}

Afterwards RemoveExternalPositions() {
  // The loaded flag goes with the rest, so the next use of either command opens a file again.
  gExternalPositions = {};
  return AfterExternalChange();
}

bool LoadFromDataFile() {
  switch (OpenExternalFile()) {
    case FileOpening::CANCELLED: return false;
    case FileOpening::NOT_SUPPORTED:
      platform::ShowMessage("Format not supported", "FILE ERROR", platform::Icon::WARNING);
      return false;
    case FileOpening::READY: break;
  }
  LoadExternalFile();
  return true;
}

// The columns asked for apply whether the operator confirms them or not.
bool LoadFromAsciiFile() {
  if (!OpenAsciiFile()) return false;
  RunDialog(GetAsciiFileSetup(), GetAsciiFileSetupDlgProc);
  LoadAsciiFile();
  return true;
}

// The map is laid out around the run's first position, so the positions of another file wait for it. The
// same command removes them again, whichever kind of file they came from.
Afterwards LoadOrRemove(bool fromAscii) {
  if (!gSettings.gpsEnabled) return Afterwards::RESTORE;
  if (!gGpsFix.firstFixSeen) {
    platform::ShowMessage("Valid GPS position must be \r\nreceived to use this option.", "WARNING");
    return Afterwards::RESTORE;
  }
  if (gExternalPositions.loaded) return RemoveExternalPositions();

  const SoftKeyboard keyboard(SoftKeyboard::ON_TAP);
  // A cancelled or unsupported file returns before the flag is set, so the next command offers a
  // file again instead of removing one.
  if (!(fromAscii ? LoadFromAsciiFile() : LoadFromDataFile())) return Afterwards::RESTORE;
  gExternalPositions.loaded = true;
  gExternalPositions.fromAscii = fromAscii;
  return AfterExternalChange();
}

}  // namespace

Afterwards ExternalFileCommand() { return LoadOrRemove(false); }

Afterwards AsciiFileCommand() { return LoadOrRemove(true); }

}  // namespace kuv

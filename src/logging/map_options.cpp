/*
 * Runs the map options window: it turns buttons, arrows and characters into changes of style,
 * colour or focus, and ends in Ok or Cancel. OpenMapOptions must run first, because it fills the
 * edited styles and the colour backups that those two work from. Changes are not drawn directly:
 * they invalidate the window, and its paint handler shows the new state.
 */
#include "logging/map_options.h"

#include <cctype>

#include "core/config_file.h"
#include "core/drawing_kit.h"
#include "core/map_style.h"
#include "core/run_state.h"
#include "core/windows.h"
#include "logging/map_commands.h"
#include "logging/map_options_view.h"
#include "platform/dialog.h"
#include "plots/plot_windows.h"

namespace kuv {
namespace {

using platform::Color;
using platform::Message;
using platform::Window;

constexpr std::array kMarkers = {MARKER_CURRENT, MARKER_SAVED, MARKER_EXTERNAL};

// Gives a reference, so the same function reads the setting on opening and on Cancel, and writes
// it on OK.
int& StoredStyle(MapMarker marker) {
  Settings& s = gSettings;
  if (marker == MARKER_CURRENT) return s.currentMarkStyle;
  return marker == MARKER_SAVED ? s.savedMarkStyle : s.externalMarkStyle;
}

Color& ColorOf(MapMarker marker) {
  Settings& s = gSettings;
  if (marker == MARKER_CURRENT) return s.currentPosColor;
  return marker == MARKER_SAVED ? s.savedPosColor : s.externalPosColor;
}

// Filled by OpenMapOptions and read by RestoreStoredOptions, so it holds the colour from before
// the first change, however many are chosen.
Color& BackupOf(MapMarker marker) {
  MapStyle& style = gMapStyle;
  if (marker == MARKER_CURRENT) return style.currentColorBackup;
  return marker == MARKER_SAVED ? style.savedColorBackup : style.externalColorBackup;
}

void ShowChanges() {
  gAppWindows.mapOptions.Invalidate();
  gAppWindows.mapOptions.TakeFocus();
}

// The cursor takes the size of its style at once, so that the preview shows it.
void ChooseStyle(MapMarker marker, int style) {
  EditedStyle(marker) = style;
  if (marker == MARKER_CURRENT) SetCursorSize(style);
  ShowChanges();
}

// Does nothing for a step of 0 or while a button has the focus, since the marker is worked out
// from the focused group.
void StepStyle(int step) {
  if (step == 0 || !gMapOptions.FocusIsOnGroup()) return;
  const auto marker = MapMarker{gMapOptions.focus - FOCUS_FIRST_GROUP};
  // Adding kMapStyles keeps the sum from going negative: a step of -1 from style 0 gives
  // kMapStyles - 1, the last style, and +1 from the last gives 0.
  ChooseStyle(marker, (EditedStyle(marker) + step + kMapStyles) % kMapStyles);
}

// A cancelled chooser leaves the colour as it was.
void ChooseMapColor(MapMarker marker) {
  // A reference to the setting itself, so the choice is in gSettings at once. The pens must be
  // made anew before the repaint that uses them.
  Color& color = ColorOf(marker);
  color = platform::ChooseColor(color).value_or(color);
  CreateMapPens();
  ShowChanges();
}

// What the window covered comes back: the main menu, or the logging screen of any run, with or without an
// instrument.
void Close() {
  if (gLogging.loggingActive) gAppWindows.logging.Show();
  gAppWindows.mapOptions.Hide();
}

// Close comes before any drawing, so that the logging window is shown again by then. Without a run
// there is no command to finish. With the map in view, everything is redrawn here, which is why
// the command then finishes with NOTHING.
void Ok() {
  for (const MapMarker marker : kMarkers) StoredStyle(marker) = EditedStyle(marker);
  CreateMapPens();
  AccessConfigFile(ConfigAccess::SAVE);
  Close();
  if (!gLogging.loggingActive) return;
  if (!gLogging.mapShown) return FinishCommand(Afterwards::RESTORE);
  RepaintLoggingAndCurve();
  RepaintBarWindows();
  RedrawWholeMap();
  FinishCommand(Afterwards::NOTHING);
}

// Colours go back before the pens are made from them, and the cursor size follows the stored style
// because ChooseStyle may have changed it.
void RestoreStoredOptions() {
  for (const MapMarker marker : kMarkers) {
    EditedStyle(marker) = StoredStyle(marker);
    ColorOf(marker) = BackupOf(marker);
  }
  CreateMapPens();
  SetCursorSize(gSettings.currentMarkStyle);
}

void Cancel() {
  RestoreStoredOptions();
  Close();
  FinishCommand(Afterwards::RESTORE);
}

void Press(int id) {
  switch (id) {
    case IDC_MAP_OK: return Ok();
    case IDC_MAP_CANCEL: return Cancel();
    case IDC_MAP_COLOR:
    case IDC_MAP_COLOR + 1:
    case IDC_MAP_COLOR + 2: return ChooseMapColor(MapMarker{id - IDC_MAP_COLOR});
    default: break;
  }
  // Undoes the numbering of CreateMapOptionsControls: IDC_MAP_FIRST_STYLE + IDC_MAP_GROUP_STEP + 2
  // gives group 1, style 2.
  const int group = (id - IDC_MAP_FIRST_STYLE) / IDC_MAP_GROUP_STEP;
  const int style = (id - IDC_MAP_FIRST_STYLE) % IDC_MAP_GROUP_STEP;
  // The test of id is needed because division rounds towards zero, so an id just below the first
  // style would also give group 0.
  if (id >= IDC_MAP_FIRST_STYLE && group < MARKERS && style < kMapStyles) ChooseStyle(MapMarker{group}, style);
}

// The heading of a group that has the focus is bold, and a button that has it is the one that Enter presses.
void OnTab() {
  gMapOptions.focus = (gMapOptions.focus + 1) % FOCUS_POSITIONS;
  SetMapOptionsControls();
  gAppWindows.mapOptions.Invalidate();
}

void OnEnter() {
  // Relies on the button ids running in the same order as the focus positions, starting with OK.
  if (!gMapOptions.FocusIsOnGroup()) Press(IDC_MAP_OK + gMapOptions.focus);
}

void OnCharacter(int character) {
  switch (std::toupper(character)) {
    case platform::kKeyTab: return OnTab();
    case platform::kKeyEnter: return OnEnter();
    case platform::kKeyEscape:
    case 'C': return Cancel();
    case 'O': return Ok();
    default: return;
  }
}

void MapOptionsOnCommand(const Message& message) {
  if (message.id == platform::kCommand) {
    Press(message.code);
  } else if (message.id == platform::kChar) {
    OnCharacter(message.code);
  } else {
    StepStyle(platform::ArrowStep(message.code));
  }
}

void MapOptionsOnCreate(Window window) {
  CreateMapOptionsControls(window);
  SetMapOptionsControls();
}

constexpr platform::Route kMessages[] = {
    {platform::kCreate, MapOptionsOnCreate},   {platform::kPaint, MapOptionsOnPaint},
    {platform::kCommand, MapOptionsOnCommand}, {platform::kKeyDown, MapOptionsOnCommand},
    {platform::kChar, MapOptionsOnCommand},
};

void DisplayMapOptionsWndProc(Window window, const Message& message) { Dispatch(kMessages, window, message); }

}  // namespace

bool RegisterDisplayMapOptionsClass() {
  return platform::RegisterWindowClass(kDisplayMapOptionsClass, platform::kLightGrey, DisplayMapOptionsWndProc);
}

// Copies and backups are taken afresh at each opening, before the window can be used.
void OpenMapOptions() {
  for (const MapMarker marker : kMarkers) {
    EditedStyle(marker) = StoredStyle(marker);
    BackupOf(marker) = ColorOf(marker);
  }
  SetMapOptionsControls();
  gAppWindows.mapOptions.Show();
  gAppWindows.mapOptions.TakeFocus();
}

// STAY_ASIDE leaves the command open; Ok or Cancel ends it later through FinishCommand.
Afterwards MapOptionsCommand() {
  OpenMapOptions();
  gAppWindows.logging.Hide();
  return Afterwards::STAY_ASIDE;
}

}  // namespace kuv

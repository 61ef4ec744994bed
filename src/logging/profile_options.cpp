/*
 * Runs the profile options window, from filling the edited copy in gProfileOptions to storing it.
 * Taps arrive as control ids in Press, while keys go through OnCharacter or move within the frame,
 * and both ways meet in the same few helpers. These change gProfileOptions alone, and the repaint
 * that follows brings the controls and samples into line with it. On creation the settings and
 * texts must be copied before the controls are made from them.
 */
#include "logging/profile_options.h"

#include <cctype>

#include "core/config_file.h"
#include "core/drawing_kit.h"
#include "core/plot_setup.h"
#include "core/screen_metrics.h"
#include "core/windows.h"
#include "logging/profile_options_view.h"
#include "platform/dialog.h"

namespace kuv {
namespace {

using platform::Message;
using platform::Window;

// Moves the row, the tab stop and the position in the frame together. Widths count from 1 and
// positions from 0, so a curve of width 3 puts the frame at position 2.
void SelectRow(int row) {
  gProfileOptions.selectedRow = row;
  gProfileOptions.tabPos = TAB_FIRST_ROW + row;
  gProfileOptions.framePos = gProfileOptions.editWidth[row] - 1;
}

// A width applies as soon as it is reached.
void MoveInFrame(int position) {
  gProfileOptions.framePos = position;
  // Positions from kLineWidths on, such as Show and Color, change no width.
  if (position < kLineWidths) gProfileOptions.editWidth[gProfileOptions.selectedRow] = position + 1;
}

void ToggleShow() {
  bool& shown = gProfileOptions.editShow[gProfileOptions.selectedRow];
  shown = !shown;
}

void ChooseProfileColor() {
  // When no color is chosen, the curve keeps the one it has.
  if (const auto color = platform::ChooseColor(platform::kBlack))
    gProfileOptions.editColor[gProfileOptions.selectedRow] = *color;
}

void StoreOptions() {
  gSettings.channelShown = gProfileOptions.editShow;
  gSettings.channelThickness = gProfileOptions.editWidth;
  gSettings.channelColor = gProfileOptions.editColor;
  gSettings.profileDisplayMode = gProfileOptions.editDisplayMode;
  // On a conductivity meter the combo chooses the grid lines, so the mode is also the grid's
  // component.
  if (IsConductivityMeter()) gPlotSetup.gridComponent = gSettings.profileDisplayMode;
  // These calls take no arguments, so whatever they need of the new options has to be stored
  // before them.
  CreateChannelPens();
  SelectProfileRows();
  ComputePlotScales();
  AccessConfigFile(ConfigAccess::SAVE);
}

// Stores nothing itself, which is why OK calls StoreOptions first and Cancel does not.
void Close() {
  gAppWindows.profileOptions.Destroy();
  FinishCommand(Afterwards::REDRAW_PROFILE);
}

void Press(int id) {
  switch (id) {
    case IDC_PROFILE_OK: StoreOptions(); return Close();
    case IDC_PROFILE_CANCEL: return Close();
    case IDC_PROFILE_HELP: return platform::ShowMessage(ProfileOptionsHelp(), "Display Options Help");
    case IDC_PROFILE_SHOW: return ToggleShow();
    case IDC_PROFILE_COLOR: return ChooseProfileColor();
    case IDC_PROFILE_COMBO:
      // The index in the list is the mode itself, so the combo's items must keep the order of
      // ProfileDisplayMode.
      gProfileOptions.editDisplayMode = ProfileDisplayMode{gProfileOptions.comboWnd.Selection()};
      return;
    // Any id not named above counts as a width from IDC_PROFILE_WIDTH up and as a row below it, so
    // a new control needs a case of its own.
    default: return id >= IDC_PROFILE_WIDTH ? MoveInFrame(id - IDC_PROFILE_WIDTH) : SelectRow(id - IDC_PROFILE_ROW);
  }
}

void OnTab() {
  ProfileOptionsWindow& options = gProfileOptions;
  ++options.tabPos;
  // The stop after the last row is OK, however many rows the model has: with 4 rows, that is the
  // step after row 3. Past Help the round begins again at the combo, or at the first row where
  // there is none.
  if (options.tabPos == TAB_FIRST_ROW + options.RowCount()) options.tabPos = TAB_OK;
  if (options.tabPos > TAB_HELP) options.tabPos = options.HasCombo() ? TAB_COMBO : TAB_FIRST_ROW;
  if (options.TabIsOnRow()) SelectRow(options.tabPos - TAB_FIRST_ROW);
}

void OnEnter() {
  const ProfileOptionsWindow& options = gProfileOptions;
  if (options.tabPos == TAB_COMBO) return options.comboWnd.OpenList();
  // The buttons' ids run in the order of their tab stops, so one stop past TAB_OK presses Cancel.
  if (!options.TabIsOnRow()) return Press(IDC_PROFILE_OK + options.tabPos - TAB_OK);
  // On a width Enter has nothing to do, since the width applied when the frame reached it.
  if (options.framePos == FRAME_SHOW) return ToggleShow();
  if (options.framePos == FRAME_COLOR) return ChooseProfileColor();
}

void OnCharacter(int character) {
  switch (std::toupper(character)) {
    case platform::kKeyTab: return OnTab();
    case platform::kKeyEnter: return OnEnter();
    case 'A': return gProfileOptions.comboWnd.OpenList();
    case 'C': return Press(IDC_PROFILE_CANCEL);
    case 'H': return Press(IDC_PROFILE_HELP);
    case 'O': return Press(IDC_PROFILE_OK);
    case 'P': return ToggleShow();
    case 'S': return ChooseProfileColor();
    default:
      // Key '3' gives position 2 and so width 3.
      if (character >= '1' && character < '1' + kLineWidths) MoveInFrame(character - '1');
  }
}

void ProfileOptionsOnCommand(Window window, const Message& message) {
  if (message.id == platform::kCommand) {
    Press(message.code);
  } else if (message.id == platform::kChar) {
    OnCharacter(message.code);
  } else if (platform::IsArrowKey(message.code)) {
    // FRAME_POSITIONS is added because a step back from position 0 gives -1, whose remainder would
    // stay negative; with it the step wraps to the last position. Widths passed on the way are
    // applied.
    MoveInFrame((gProfileOptions.framePos + platform::ArrowStep(message.code) + FRAME_POSITIONS) % FRAME_POSITIONS);
  }
  window.Invalidate();
}

void ProfileOptionsOnCreate(Window window) {
  ProfileOptionsWindow& options = gProfileOptions;
  options.editShow = gSettings.channelShown;
  options.editWidth = gSettings.channelThickness;
  options.editColor = gSettings.channelColor;
  options.editDisplayMode = gSettings.profileDisplayMode;
  options.texts = ProfileOptionsTextsOfModel();
  // Needs the widths copied above, as it places the frame on the width of the selected row.
  SelectRow(options.selectedRow);
  options.tabPos = TAB_FIRST_ROW;
  CreateProfileOptionsControls(window);
}

constexpr platform::Route kMessages[] = {
    {platform::kCreate, ProfileOptionsOnCreate},   {platform::kPaint, ProfileOptionsOnPaint},
    {platform::kCommand, ProfileOptionsOnCommand}, {platform::kKeyDown, ProfileOptionsOnCommand},
    {platform::kChar, ProfileOptionsOnCommand},
};

void DisplayOptionsWndProc(Window window, const Message& message) { Dispatch(kMessages, window, message); }

bool CreateProfileOptions() {
  gAppWindows.profileOptions =
      Window::Create(kDisplayOptionsClass, {}, {.title = "Display Options", .place = WholeScreen(), .visible = true});
  return gAppWindows.profileOptions.Exists();
}

}  // namespace

bool RegisterDisplayOptionsClass() {
  return platform::RegisterWindowClass(kDisplayOptionsClass, platform::kLightGrey, DisplayOptionsWndProc);
}

// Like a screen that cannot be made at the start, an options window that cannot be made ends the program.
void OpenProfileOptions() {
  if (!CreateProfileOptions()) {
    gAppWindows.main.Destroy();
    return;
  }
  gAppWindows.main.Invalidate();
  gAppWindows.profileOptions.TakeFocus();
}

// The window finishes the command when it closes. One that cannot be made leaves the logging screen as it was.
Afterwards ProfileOptionsCommand() { return CreateProfileOptions() ? Afterwards::STAY_ASIDE : Afterwards::RESTORE; }

}  // namespace kuv

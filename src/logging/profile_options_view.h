// The profile options window's working copy, and how the window shows it.
//
// A list of rows, one for each curve, stands beside a frame that edits the selected row.
#pragma once

#include <array>

#include "core/settings.h"
#include "logging/profile_options_texts.h"
#include "platform/control.h"

namespace kuv {

// The rows and the widths count on from their ids.
enum ProfileOptionsId : int {
  IDC_PROFILE_ROW = 310,
  IDC_PROFILE_WIDTH = 320,
  IDC_PROFILE_SHOW = 331,
  IDC_PROFILE_OK = 332,
  IDC_PROFILE_CANCEL = 333,
  IDC_PROFILE_HELP = 334,
  IDC_PROFILE_COLOR = 335,
  IDC_PROFILE_COMBO = 770,
};

// Where Tab stands. The rows count on from the first, as far as the model has them.
enum ProfileTabPos : int { TAB_COMBO, TAB_FIRST_ROW, TAB_OK = TAB_FIRST_ROW + kChannels, TAB_CANCEL, TAB_HELP };

inline constexpr int kLineWidths = 5;

// Where the arrow keys stand. The widths come first.
enum ProfileFramePos : int { FRAME_SHOW = kLineWidths, FRAME_COLOR, FRAME_POSITIONS };

struct ProfileOptionsWindow {
  std::array<bool, kChannels> editShow = {};
  std::array<int, kChannels> editWidth = {};
  std::array<platform::Color, kChannels> editColor = {};
  ProfileDisplayMode editDisplayMode = PROFILE_LINEAR;

  int selectedRow = 0;  // kept from one opening to the next
  int tabPos = TAB_FIRST_ROW;
  int framePos = 0;

  ProfileOptionsTexts texts;
  platform::Control comboWnd;
  std::array<platform::Control, kChannels> rowWnd;
  std::array<platform::Control, kLineWidths> widthWnd;
  platform::Control showWnd;
  platform::Control selectColorWnd;
  std::array<platform::Control, 3> buttonWnd;  // OK, Cancel, Help

  int RowCount() const { return static_cast<int>(texts.rows.size()); }
  bool HasCombo() const { return !texts.comboItems.empty(); }
  bool TabIsOnRow() const { return tabPos >= TAB_FIRST_ROW && tabPos < TAB_OK; }
};

inline ProfileOptionsWindow gProfileOptions;

void CreateProfileOptionsControls(const platform::Window& window);

// Draws the window, and sets every check and highlight.
void ProfileOptionsOnPaint(platform::Window window);

}  // namespace kuv

// How the map options window shows the styles being edited: three columns of marker styles, one for the current
// position, one for the track and one for the external positions, each with its Color button, and a preview of
// the map as they make it.
#pragma once

#include <array>

#include "platform/control.h"

namespace kuv {

inline constexpr int kMapStyles = 6;

// The three groups of styles, in the order of their columns.
enum MapMarker : int { MARKER_CURRENT, MARKER_SAVED, MARKER_EXTERNAL, MARKERS };

// The buttons count on from OK, and the styles of each group from its first.
enum MapOptionsId : int {
  IDC_MAP_OK = 332,
  IDC_MAP_CANCEL = 333,
  IDC_MAP_COLOR = 334,  // of the current position; the track's and the external positions' follow
  IDC_MAP_FIRST_STYLE = 350,
  IDC_MAP_GROUP_STEP = 10,
};

// Where Tab stands: the two buttons, the three Color buttons, and then the three groups.
enum MapOptionsFocus : int {
  FOCUS_OK,
  FOCUS_CANCEL,
  FOCUS_FIRST_COLOR,
  FOCUS_FIRST_GROUP = FOCUS_FIRST_COLOR + MARKERS,
  FOCUS_POSITIONS = FOCUS_FIRST_GROUP + MARKERS,
};

struct MapOptionsWindow {
  int focus = FOCUS_OK;  // kept from one opening to the next
  std::array<std::array<platform::Control, kMapStyles>, MARKERS> styleButtons;
  std::array<platform::Control, FOCUS_FIRST_GROUP> pushButtons;  // OK, Cancel and the Color buttons

  bool FocusIsOnGroup() const { return focus >= FOCUS_FIRST_GROUP; }
};

inline MapOptionsWindow gMapOptions;

// The edited style of each group.
int& EditedStyle(MapMarker marker);

void CreateMapOptionsControls(const platform::Window& window);

// Checks the edited styles and highlights the button that Enter presses.
void SetMapOptionsControls();

void MapOptionsOnPaint(platform::Window window);

}  // namespace kuv

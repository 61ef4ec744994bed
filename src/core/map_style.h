// The size of the map's cursor, and the marker styles and colours while the operator edits them.
#pragma once

#include "platform/geometry.h"

namespace kuv {

struct MapStyle {
  int cursorArm = 0;   // of the cross, in pixels
  int cursorSpan = 0;  // the side of the square that the cross covers

  int editCurrentStyle = 0;
  int editSavedStyle = 0;
  int editExternalStyle = 0;
  platform::Color currentColorBackup = 0;
  platform::Color savedColorBackup = 0;
  platform::Color externalColorBackup = 0;
};

inline MapStyle gMapStyle;

constexpr int CursorArmOf(int style) { return style == 5 ? 9 : style + 3; }

inline void SetCursorSize(int style) {
  gMapStyle.cursorArm = CursorArmOf(style);
  gMapStyle.cursorSpan = 2 * gMapStyle.cursorArm + 1;
}

}  // namespace kuv

// The map's markers and its cursor. Points are window pixels.
#pragma once

#include "core/map_style.h"
#include "platform/canvas.h"

namespace kuv {

enum class MapSymbol { PIXEL, CROSS, SQUARE, CROSS_SQUARE, LARGE_SQUARE, LARGE_CROSS_SQUARE, FIXED_SQUARE };

// No marker has a pixel farther than this from its centre.
inline constexpr int kMarkerReach = 7;

// `style` is as the settings store it, 0 to 5. All but small screens draw the next larger symbol.
void DrawMapSymbol(const platform::Canvas& canvas, platform::Point at, int style, const platform::Pen& pen,
                   const platform::Brush& brush);

void DrawMapCursor(const platform::Canvas& canvas, platform::Point at, int arm = gMapStyle.cursorArm);

}  // namespace kuv

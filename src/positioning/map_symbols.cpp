/*
 * Draws a single marker or the cursor around a window pixel. The stored style selects a symbol,
 * and each symbol is a pixel, a square, a cross or a cross with a square over it.
 */
#include "positioning/map_symbols.h"

#include "core/drawing_kit.h"
#include "core/screen_metrics.h"

namespace kuv {

using platform::Canvas;
using platform::Point;

// A symbol made larger here needs a larger kMarkerReach too, since DrawMarkers looks no farther
// for markers that spill into an area.
void DrawMapSymbol(const Canvas& canvas, Point at, int style, const platform::Pen& pen, const platform::Brush& brush) {
  // Thin rectangles, because a redraw has thousands of them and they cost less than lines.
  const auto cross = [&](int arm) {
    canvas.Rectangle({at.x, at.y - arm, at.x + 1, at.y + arm}, pen, brush);
    canvas.Rectangle({at.x - arm, at.y, at.x + arm, at.y + 1}, pen, brush);
  };
  const auto square = [&](int half) {
    canvas.Rectangle({at.x - half, at.y - half, at.x + half, at.y + half}, pen, brush);
  };
  // The symbol's order in the enum matters: style 5 is LARGE_CROSS_SQUARE on a small screen and
  // FIXED_SQUARE on others.
  switch (MapSymbol{IsSmallScreen() ? style : style + 1}) {
    case MapSymbol::PIXEL: return canvas.SetPixel(at, pen.color);
    case MapSymbol::CROSS: return cross(ScaleDots(1));
    case MapSymbol::SQUARE: return square(ScaleDots(1));
    case MapSymbol::CROSS_SQUARE: cross(ScaleDots(2)); return square(ScaleDots(1));
    case MapSymbol::LARGE_SQUARE: return square(ScaleDots(2));
    case MapSymbol::LARGE_CROSS_SQUARE: cross(ScaleDots(3)); return square(ScaleDots(2));
    // Its size in pixels doesn't go through ScaleDots.
    case MapSymbol::FIXED_SQUARE: return square(5);
  }
}

void DrawMapCursor(const Canvas& canvas, Point at, int arm) {
  canvas.Line({at.x - arm, at.y}, {at.x + arm + 1, at.y}, gDrawingKit.cursorPen);
  canvas.Line({at.x, at.y - arm}, {at.x, at.y + arm + 1}, gDrawingKit.cursorPen);
}

}  // namespace kuv

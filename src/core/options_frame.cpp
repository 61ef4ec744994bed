/*
 * Draws the frame as one open line with a small circle on each loose end.
 */
#include "core/options_frame.h"

#include "core/drawing_kit.h"
#include "core/screen_metrics.h"

namespace kuv {

void DrawOptionsFrame(const platform::Canvas& canvas, const platform::Rect& frame, int topLength) {
  // Runs from the top left down, right, up and back along the top. With left 0, right 200 and
  // topLength 150, it ends at x = 50.
  const std::array<platform::Point, 5> corners = {{{frame.left, frame.top},
                                                   {frame.left, frame.bottom},
                                                   {frame.right, frame.bottom},
                                                   {frame.right, frame.top},
                                                   {frame.right - topLength, frame.top}}};
  canvas.Polyline(corners, gDrawingKit.darkGreyPen);
  // The circles come after the line, so that their white filling covers its ends.
  const int radius = ScaleDots(3);
  for (const auto [x, y] : {corners.front(), corners.back()})
    canvas.Ellipse({x - radius, y - radius, x + radius, y + radius}, gDrawingKit.darkGreyPen, gDrawingKit.whiteBrush);
}

}  // namespace kuv

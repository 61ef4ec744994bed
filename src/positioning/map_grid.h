// The map's grid. It is laid through the centre of the window, and from then on moves with the image.
#pragma once

#include <vector>

#include "platform/canvas.h"

namespace kuv {

// Window pixels, ascending: the lines within the map area or, when there is none, the next beyond it. A line is
// drawn at its position truncated. Both lists are empty while the grid is switched off, and never otherwise.
struct MapGrid {
  std::vector<double> columns;
  std::vector<double> rows;
  float spacingPx = 0;  // at least a pixel
};

inline MapGrid gMapGrid;

// From the scale and the interval. Of more than 20 intervals across the map, only every n-th gets a line, so a
// computation gives at most 21 lines each way, whatever the settings hold.
void ComputeGridLines();

// For a view that has moved by so many pixels: the lines go with the image.
void ShiftGridLines(int dx, int dy);

// Both draw only the lines that lie within `area`, and only across it.
void DrawGridColumns(const platform::Canvas& canvas, const platform::Rect& area);
void DrawGridRows(const platform::Canvas& canvas, const platform::Rect& area);

}  // namespace kuv

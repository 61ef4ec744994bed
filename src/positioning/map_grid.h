// The map's grid. It is laid through the centre of the window, and from then on moves with the image.
#pragma once

#include <vector>

#include "platform/canvas.h"

namespace kuv {

// Window pixels, ascending: the lines within the map area or, when there is none, the next beyond it.
// Both lists are empty while the grid is switched off.
struct MapGrid {
  std::vector<double> columns;
  std::vector<double> rows;
  float spacingPx = 0;
};

inline MapGrid gMapGrid;

// From the scale and the interval. Of more than 20 intervals across the map, only every n-th gets a line.
void ComputeGridLines();

// For a view that has moved by so many pixels.
void ShiftGridLines(int dx, int dy);

// Both draw only what lies within `area`.
void DrawGridColumns(const platform::Canvas& canvas, const platform::Rect& area);
void DrawGridRows(const platform::Canvas& canvas, const platform::Rect& area);

}  // namespace kuv

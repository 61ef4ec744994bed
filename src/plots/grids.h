// The zero row and grid rows of the plots, and the profile's scale labels.
#pragma once

#include "core/grid_rows.h"
#include "platform/canvas.h"

namespace kuv {

// From column `left` up to `right`. The zero row is heavier when the range holds zero.
void DrawGrid(const platform::Canvas& canvas, const GridRows& rows, const DisplayRange& range, int left, int right);

// With the scale labels. Of two ranges, the one that the grid follows is labelled in bold.
void DrawProfileGrid(const platform::Canvas& canvas);

void DrawBarGrid(const platform::Canvas& canvas, int width);
void DrawInphaseBarGrid(const platform::Canvas& canvas);

}  // namespace kuv

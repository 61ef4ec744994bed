// How a range of values lies on the pixel rows of a plot. Row 0 is the top edge and shows the range's maximum.
#pragma once

#include <array>

#include "core/numbers.h"

namespace kuv {

// [0] is the index of the last valid entry. [1] is the zero row, when the range holds zero. The rest are grid rows.
using GridRows = std::array<int, 10>;

// Where bars start.
enum BarBase : int { BAR_BASE_TOP = -1, BAR_BASE_ZERO = 0, BAR_BASE_BOTTOM = 1 };

struct DisplayRange {
  float min = 0;
  float max = 0;

  bool HoldsZero() const { return min < 0 && max > 0; }

  // Pixels per unit.
  float Gain(int height) const { return static_cast<float>(height) / (max - min); }

  // A value outside the range gives a row outside the plot.
  int RowOf(float value, float gain) const { return ToPixel((max - value) * gain); }
};

BarBase BarBaseOf(const DisplayRange& range);

GridRows ComputeGridRows(int height, const DisplayRange& range);

}  // namespace kuv

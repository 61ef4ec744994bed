#include "core/grid_rows.h"

namespace kuv {
namespace {

GridRows Fifths(int height) {
  GridRows rows = {4};
  int entry = 1;
  for (const double fraction : {0.2, 0.4, 0.6, 0.8}) rows[entry++] = ToInt(height - fraction * (height + 1));
  return rows;
}

// A step that gives the smaller side of zero about one line, or four when the two sides are alike.
float StepOf(int height, int zeroRow, const DisplayRange& range) {
  const bool smallerAbove = zeroRow < height / 2;
  const int smallerRows = smallerAbove ? zeroRow : height - zeroRow;
  const double smallerEnd = std::abs(smallerAbove ? range.max : range.min);
  const double largerEnd = std::abs(smallerAbove ? range.min : range.max);
  // A side of less than one pixel is as lopsided as a range can be.
  const int ratio =
      smallerRows > 0 ? ToInt(static_cast<float>(height - smallerRows) / static_cast<float>(smallerRows) + 0.5) : 5;
  return ToFloat(ratio <= 1 ? smallerEnd / 4 : largerEnd / std::min(ratio, 5));
}

}  // namespace

BarBase BarBaseOf(const DisplayRange& range) {
  if (range.HoldsZero()) return BAR_BASE_ZERO;
  return range.min >= 0 ? BAR_BASE_BOTTOM : BAR_BASE_TOP;
}

GridRows ComputeGridRows(int height, const DisplayRange& range) {
  if (!range.HoldsZero()) return Fifths(height);

  const float gain = range.Gain(height);
  GridRows rows = {1, range.RowOf(0, gain)};
  const float step = StepOf(height, rows[1], range);
  int& last = rows[0];
  for (const float direction : {step, -step}) {
    for (int k = 1; last + 1 < std::ssize(rows); ++k) {
      const int row = range.RowOf(static_cast<float>(k) * direction, gain);
      if (row <= 0 || row >= height) break;
      rows[++last] = row;
    }
  }
  return rows;
}

}  // namespace kuv

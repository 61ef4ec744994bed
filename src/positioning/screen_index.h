// The map pixels that have a marker, sorted by row, so that a strip of the map is drawn without looking at the rest.
#pragma once

#include <span>
#include <vector>

#include "platform/geometry.h"

namespace kuv {

// A pixel is held once, however many positions fall on it.
class ScreenIndex {
 public:
  ScreenIndex() = default;
  explicit ScreenIndex(std::vector<platform::Point> pixels);

  void InsertScreenPoint(platform::Point pixel);

  // From row `top` up to, but without, row `bottom`.
  std::span<const platform::Point> InRows(int top, int bottom) const;

 private:
  std::vector<platform::Point> pixels_;
};

}  // namespace kuv

// The map pixels that have a marker, sorted by row and along it, so that a strip of the map is drawn without
// looking at the rest.
#pragma once

#include <set>

#include "platform/geometry.h"

namespace kuv {

// A pixel is held once, however many positions fall on it. Inserting and finding cost the same at the last of a
// long run's positions as at the first.
class ScreenIndex {
 public:
  void InsertScreenPoint(platform::Point pixel) { pixels_.insert(pixel); }

  // Calls visit(pixel) for each pixel within the area, row by row. Each row that has pixels costs a search or two,
  // and each row that has none costs nothing.
  template <typename Visit>
  void ForEachIn(const platform::Rect& area, Visit visit) const {
    auto pixel = pixels_.lower_bound({area.left, area.top});
    while (pixel != pixels_.end() && pixel->y < area.bottom) {
      if (pixel->x < area.left) {
        pixel = pixels_.lower_bound({area.left, pixel->y});
      } else if (pixel->x >= area.right) {
        pixel = pixels_.lower_bound({area.left, pixel->y + 1});
      } else {
        visit(*pixel++);
      }
    }
  }

 private:
  struct ByRow {
    bool operator()(platform::Point one, platform::Point other) const;
  };

  std::set<platform::Point, ByRow> pixels_;
};

}  // namespace kuv

#include "positioning/screen_index.h"

#include <algorithm>
#include <utility>

namespace kuv {
namespace {

using platform::Point;

constexpr auto kByRow = [](Point one, Point other) { return std::pair(one.y, one.x) < std::pair(other.y, other.x); };

}  // namespace

ScreenIndex::ScreenIndex(std::vector<Point> pixels) : pixels_(std::move(pixels)) {
  std::sort(pixels_.begin(), pixels_.end(), kByRow);
  pixels_.erase(std::unique(pixels_.begin(), pixels_.end()), pixels_.end());
}

void ScreenIndex::InsertScreenPoint(Point pixel) {
  const auto place = std::ranges::lower_bound(pixels_, pixel, kByRow);
  if (place == pixels_.end() || *place != pixel) pixels_.insert(place, pixel);
}

std::span<const Point> ScreenIndex::InRows(int top, int bottom) const {
  const auto first = std::ranges::lower_bound(pixels_, top, {}, &Point::y);
  return {first, std::ranges::lower_bound(first, pixels_.end(), bottom, {}, &Point::y)};
}

}  // namespace kuv

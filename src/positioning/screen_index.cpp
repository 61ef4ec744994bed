/*
 * Orders pixels by y, then x, as ForEachIn's jumps between rows require.
 */
#include "positioning/screen_index.h"

#include <utility>

namespace kuv {

bool ScreenIndex::ByRow::operator()(platform::Point one, platform::Point other) const {
  return std::pair(one.y, one.x) < std::pair(other.y, other.x);
}

}  // namespace kuv

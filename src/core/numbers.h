// Conversions to int that are defined for every value. All of them truncate toward zero.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace kuv {

// Saturates; not-a-number gives 0.
inline int ToInt(double value) {
  using Limits = std::numeric_limits<int>;
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// The same, but saturates so early that a few pixels can still be added and subtracted without overflow.
inline int ToPixel(double value) {
  constexpr int kFarthestPixel = 1 << 28;
  return std::clamp(ToInt(value), -kFarthestPixel, kFarthestPixel);
}

// Rounds to single precision. What is too large for it becomes infinite.
inline float ToFloat(double value) {
  using Limits = std::numeric_limits<float>;
  if (std::abs(value) > Limits::max()) return value < 0 ? -Limits::infinity() : Limits::infinity();
  return static_cast<float>(value);
}

// The number of an enumerator: its position in a list, or its digit in a file.
template <typename Enum>
constexpr int Index(Enum value) {
  return static_cast<int>(value);
}

}  // namespace kuv

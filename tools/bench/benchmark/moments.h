// Moments of the benchmark's own clock, which is the same monotonic clock that the program's ticks count.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace kuv::bench {

using Moment = std::chrono::steady_clock::time_point;

inline Moment Now() { return std::chrono::steady_clock::now(); }

inline double MillisecondsBetween(Moment from, Moment to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The value below which that share of them lies; 0.5 is the median. Zero for none.
inline double Quantile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

}  // namespace kuv::bench

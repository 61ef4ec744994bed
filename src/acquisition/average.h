// In Manual mode a conductivity meter's reading is the mean of several frames.
#pragma once

#include <array>
#include <limits>

#include "core/settings.h"

namespace kuv {

// The sums are floats, which hold kMostSamplesPerReading 16-bit words exactly. A mean of whole numbers is truncated.
static_assert(kMostSamplesPerReading * 0xFFFF < 1 << std::numeric_limits<float>::digits);

template <typename Number, std::size_t Size>
class Average {
 public:
  // The samples of the unfinished reading.
  int Count() const { return count_; }

  // True when this was the reading's last sample. It then holds the means, and the next one begins a new reading.
  bool Add(std::array<Number, Size>& sample) {
    for (std::size_t i = 0; i < Size; ++i) sums_[i] += sample[i];
    if (++count_ < gSettings.samplesPerReading) return false;
    for (std::size_t i = 0; i < Size; ++i) sample[i] = static_cast<Number>(sums_[i] / static_cast<float>(count_));
    *this = {};
    return true;
  }

 private:
  int count_ = 0;
  std::array<float, Size> sums_ = {};
};

}  // namespace kuv

// Instruments send frames at their own fixed pace. In Auto mode every n-th of them is a reading.
#pragma once

namespace kuv {

// From the reading interval: readingIntervalMs, and the link's frame period, frames per reading and readings per
// second.
void ComputeReadingRate();

// For an instrument that turns out to have another period than its model's usual one.
void SetFramePeriod(float milliseconds);

}  // namespace kuv

// From channel values to the pixel rows of the profile and the bars.
#pragma once

#include <array>
#include <span>

#include "core/run_state.h"

namespace kuv {

using ChannelRows = std::array<int, kChannels>;

struct ScreenRows {
  ChannelRows profile = {};
  ChannelRows bars = {};
};

// For the models that plot every channel in the first range.
ScreenRows ScaleToScreen(std::span<const float> values);

struct ConductivityRows {
  ChannelRows profile = {};  // by channel slot
  std::array<int, 4> conductivityBars = {};
  std::array<int, 4> inphaseBars = {};
};

// Every slot is converted, present or not.
ConductivityRows ScaleConductivityToScreen(const ChannelSlots& slots);

// Whether the profile has a point for this slot of this frame.
bool IsPlotted(const ChannelSlots& slots, int slot);
std::array<bool, kChannels> PlottedSlots(const ChannelSlots& slots);

// Takes each value's signed square root when the operator has chosen compressed profiles, and else leaves them.
void ApplySquareRootScale(std::span<float> values);

}  // namespace kuv

/*
 * Turns channel values into pixel rows, with separate gains for the profile and the bars, and
 * decides which slots get a point. Conductivity readings take the common scaling first, and then
 * their in-phase slots are converted again in a range of their own.
 */
#include "plots/scaling.h"

#include <cmath>

#include "core/plot_setup.h"

namespace kuv {

ScreenRows ScaleToScreen(std::span<const float> values) {
  ScreenRows rows;
  // More values than kChannels would make at() throw, and channels without a value keep row 0.
  for (std::size_t channel = 0; channel < values.size(); ++channel) {
    rows.profile.at(channel) = FirstRange().RowOf(values[channel], gPlotSetup.profileGain);
    rows.bars.at(channel) = FirstRange().RowOf(values[channel], gPlotSetup.barGain);
  }
  return rows;
}

ConductivityRows ScaleConductivityToScreen(const ChannelSlots& slots) {
  const ScreenRows first = ScaleToScreen(slots.value);
  ConductivityRows rows{.profile = first.profile};
  if (ModelIs(InstrumentType::QJ3)) return rows;  // all of its slots are conductivities
  for (std::size_t bar = 0; bar < rows.inphaseBars.size(); ++bar) {
    const int slot = gPlotSetup.inphaseBarChannels[bar];
    // Overwrites the first-range row of this slot. The conductivity bars still come from `first`,
    // which stays as it was.
    rows.profile[slot] = InphaseRange().RowOf(slots.value[slot], gPlotSetup.inphaseProfileGain);
    rows.inphaseBars[bar] = InphaseRange().RowOf(slots.value[slot], gPlotSetup.inphaseBarGain);
    rows.conductivityBars[bar] = first.bars[gPlotSetup.condBarChannels[bar]];
  }
  return rows;
}

bool IsPlotted(const ChannelSlots& slots, int slot) {
  return slots.present[slot] && gPlotSetup.activeRows[slot] && !ModelIs(InstrumentType::TYPE5);
}

std::array<bool, kChannels> PlottedSlots(const ChannelSlots& slots) {
  std::array<bool, kChannels> plotted = {};
  for (int slot = 0; slot < kChannels; ++slot) plotted[slot] = IsPlotted(slots, slot);
  return plotted;
}

void ApplySquareRootScale(std::span<float> values) {
  if (gSettings.profileDisplayMode != PROFILE_COMPRESSED) return;
  // The root is taken of the size and the sign is put back, so -9 becomes -3, where a plain root
  // would give NaN.
  for (float& value : values) value = std::copysign(std::sqrt(std::abs(value)), value);
}

}  // namespace kuv

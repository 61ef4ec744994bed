// How channel values map onto the profile and the bars.
//
// Every model has a first range. The conductivity meters have a second one, for the in-phase values.
#pragma once

#include <array>

#include "core/grid_rows.h"
#include "core/settings.h"

namespace kuv {

struct PlotSetup {
  int channelCount = 4;                         // bars per bar window
  std::array<bool, kChannels> activeRows = {};  // the channel slots that a conductivity meter's profile shows
  int gridComponent = 0;                        // the profile's grid follows 0: the first range, 1: the in-phase range

  // Pixels per unit.
  float profileGain = 0;
  float barGain = 0;
  float inphaseProfileGain = 0;
  float inphaseBarGain = 0;
  float speedBarGain = 21.5F;

  BarBase barBase = BAR_BASE_BOTTOM;
  BarBase inphaseBarBase = BAR_BASE_ZERO;
  GridRows profileGridRows = {};
  GridRows barGridRows = {};
  GridRows inphaseBarGridRows = {};

  // The channel slot that each bar shows.
  std::array<int, 4> condBarChannels = {0, 1, 4, 5};
  std::array<int, 4> inphaseBarChannels = {2, 3, 6, 7};
};

inline PlotSetup gPlotSetup;

inline DisplayRange FirstRange() { return {gSettings.displayMin, gSettings.displayMax}; }
inline DisplayRange InphaseRange() { return {gSettings.inphaseDisplayMin, gSettings.inphaseDisplayMax}; }
inline DisplayRange ProfileGridRange() { return gPlotSetup.gridComponent == 1 ? InphaseRange() : FirstRange(); }

// Every gain, bar base and grid. For whoever has changed a range, the top speed or gridComponent.
void ComputePlotScales();

// The conductivity meters' activeRows, from the shown channels and the survey setup. Outside Manual mode an
// instrument that measures one component also turns the grid to that component's range.
void SelectProfileRows();

// How many readings make up a station.
int ReadingsPerStation();

}  // namespace kuv

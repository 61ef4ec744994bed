// The latest reading of each channel as a bar. An update paints only what has changed, and then the grid.
#pragma once

#include <array>
#include <span>

#include "core/settings.h"

namespace kuv {

// Ends are pixel rows, held within the bar window.
struct BarGraphs {
  using Ends = std::array<int, kMostJwxSensors>;

  Ends barsSavedEnd = {};
  Ends barQSavedEnd = {};
  Ends barISavedEnd = {};
  bool barsDrawn = false;  // BarsWnd or BarQWnd holds bars; clearing it starts them afresh
  bool barIDrawn = false;
};

inline BarGraphs gBarGraphs;

// Each takes the new end rows of its window's bars.
void UpdateBars(std::span<const int> ends);
void UpdateQuadratureBars(std::span<const int> ends);
void UpdateInphaseBars(std::span<const int> ends);

// One bar of BarsWnd, for an instrument that sends its channels one by one.
void UpdateBar(int bar, int end);

// Each draws its window's kept bars whole, and the grid.
void RepaintBars();
void RepaintQuadratureBars();
void RepaintInphaseBars();

// The end row of a bar that shows nothing.
int BarBaseRow();
int InphaseBarBaseRow();

}  // namespace kuv

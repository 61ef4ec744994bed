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
  // The Dovel array's bars are kept for the program's life, whatever clears the others. A channel that has
  // drawn its bar has a sensor.
  std::array<bool, kMostJwxSensors> dovelBarDrawn = {};
};

inline BarGraphs gBarGraphs;

// Each takes the new end rows of its window's bars.
void UpdateBars(std::span<const int> ends);
void UpdateQuadratureBars(std::span<const int> ends);
void UpdateInphaseBars(std::span<const int> ends);

// One bar of BarsWnd, for the Dovel array, which sends its channels one by one. A channel's first bar clears the
// window, and so the bars of the others until the window is next repainted.
void UpdateDovelBar(int bar, int end);

// Each draws its window's kept bars whole, and the grid.
void RepaintBars();
void RepaintQuadratureBars();
void RepaintInphaseBars();
void RepaintDovelBars();

// The end row of a bar that shows nothing.
int BarBaseRow();
int InphaseBarBaseRow();

}  // namespace kuv

// The five plot windows of the logging screen.
//
// Readings and positions draw on them directly. Painting restores only grids, labels and bars: the profile comes
// back from the data file, and the map from its saved image or a full redraw.
#pragma once

#include <string_view>

namespace kuv {

inline constexpr std::string_view kCurveClass = "CurveWnd";
inline constexpr std::string_view kBarsClass = "BarsWnd";
inline constexpr std::string_view kBarQClass = "BarQWnd";
inline constexpr std::string_view kBarIClass = "BarIWnd";
inline constexpr std::string_view kSpeedbarClass = "SpeedbarWnd";

bool RegisterPlotClasses();

// Both erase and paint at once.
void RepaintLoggingAndCurve();
void RepaintBarWindows();

// Blue from the left, up to the last `whiteWidth` pixels.
void DrawSpeedBar(int whiteWidth);

}  // namespace kuv

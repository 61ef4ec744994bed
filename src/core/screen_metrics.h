// The screen model. Layouts are given in design units, which are the pixels of a 240 x 320 or 320 x 240 screen.
#pragma once

#include "platform/geometry.h"

namespace kuv {

// By the longer side: below 400 pixels, up to 700, above.
enum class ScreenClass { SMALL = 1, MEDIUM, LARGE };

struct ScreenMetrics {
  bool portrait = true;  // a square counts as portrait
  ScreenClass screenClass = ScreenClass::SMALL;
  int clientWidth = 0;
  int clientHeight = 0;
  double dotScale = 1;  // for fonts, dots and the square plot
  double scaleX = 1;
  double scaleY = 1;
  int textHeight = 0;  // of the default font
  int rowGap = 2;
  int curveLeft = 0;
  int curveTop = 0;
  int curveWidth = 0;
  int curveHeight = 0;
  int speedBarHeight = 0;
  int barsWidth = 0;

  // The logging window settles these when it is created.
  int buttonTop = 0;
  int buttonHeight = 0;
  int barsHeight = 0;
  int barPaneWidth = 0;
};

inline ScreenMetrics gScreenMetrics;

// `client` is the area first reported, which on all but small screens leaves out the task bar.
ScreenMetrics ComputeScreenMetrics(platform::Size client, int textHeight);

inline int ScaleX(int units) { return static_cast<int>(units * gScreenMetrics.scaleX); }
inline int ScaleY(int units) { return static_cast<int>(units * gScreenMetrics.scaleY); }
inline int ScaleDots(double units) { return static_cast<int>(units * gScreenMetrics.dotScale); }

inline platform::Point ScalePoint(int x, int y) { return {ScaleX(x), ScaleY(y)}; }

inline platform::Rect ScaleRect(int x, int y, int width, int height) {
  return platform::RectAt(ScaleX(x), ScaleY(y), ScaleX(width), ScaleY(height));
}

inline platform::Rect WholeScreen() {
  return platform::RectAt(0, 0, gScreenMetrics.clientWidth, gScreenMetrics.clientHeight);
}

inline bool IsSmallScreen() { return gScreenMetrics.screenClass == ScreenClass::SMALL; }
inline bool IsLargeScreen() { return gScreenMetrics.screenClass == ScreenClass::LARGE; }

template <typename Value>
Value ByOrientation(Value portrait, Value landscape) {
  return gScreenMetrics.portrait ? portrait : landscape;
}

}  // namespace kuv

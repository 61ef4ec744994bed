/*
 * Lays out the screen from the client area. Sizes are given in design units of a 240 by 320
 * screen, or 320 by 240 in landscape, and scaled up to the real one.
 */
#include "core/screen_metrics.h"

#include <algorithm>

namespace kuv {
namespace {

constexpr int kTaskBarHeight = 36;

ScreenClass ClassOf(platform::Size client) {
  const int longer = std::max(client.width, client.height);
  if (longer < 400) return ScreenClass::SMALL;
  return longer <= 700 ? ScreenClass::MEDIUM : ScreenClass::LARGE;
}

}  // namespace

ScreenMetrics ComputeScreenMetrics(platform::Size client, int textHeight) {
  ScreenMetrics m;
  m.portrait = client.width <= client.height;
  m.screenClass = ClassOf(client);
  m.textHeight = textHeight;

  // A small screen takes the design size itself, whatever the client measures, so both scales are
  // exactly 1.
  const bool small = m.screenClass == ScreenClass::SMALL;
  const platform::Size design = m.portrait ? platform::Size{240, 320} : platform::Size{320, 240};
  m.clientWidth = small ? design.width : client.width;
  // The task bar's height is added before scaling: a client of 480 by 604 counts as 640 high, so
  // both scales are 2.
  m.clientHeight = small ? design.height : client.height + kTaskBarHeight;
  m.dotScale = small ? 1 : 2;
  m.scaleX = static_cast<double>(m.clientWidth) / design.width;
  m.scaleY = static_cast<double>(m.clientHeight) / design.height;
  const auto x = [&m](int units) { return static_cast<int>(units * m.scaleX); };
  const auto y = [&m](int units) { return static_cast<int>(units * m.scaleY); };

  m.curveLeft = m.portrait ? x(5) : 4;
  m.curveTop = m.portrait ? y(13) : 4;
  m.curveWidth = static_cast<int>((m.portrait ? 231 : 215) * m.dotScale) - (small ? 0 : 1);
  m.curveHeight = m.curveWidth;
  m.speedBarHeight = y(5);
  m.barsWidth = x(32);
  return m;
}

}  // namespace kuv

#include "plots/profile.h"

#include <utility>

#include "core/plot_setup.h"
#include "core/screen_metrics.h"
#include "core/status_panel.h"
#include "core/windows.h"
#include "plots/bars.h"
#include "plots/grids.h"

namespace kuv {

using platform::Canvas;

void ScrollProfile() {
  constexpr int kWidestPenOverhang = 2;
  const Canvas canvas(gLogWindows.curve);
  const int right = gLogLayout.profileWidth + kWidestPenOverhang + 1;
  canvas.Copy({kProfileStep, 0, right, gScreenMetrics.curveHeight}, {0, 0});
  canvas.Fill({right - kProfileStep, 0, right, gScreenMetrics.curveHeight}, gDrawingKit.whiteBrush);
  DrawGrid(canvas, gPlotSetup.profileGridRows, ProfileGridRange(), right - kProfileStep, right);
}

void ExtendCurve(int channel, int& lastRow, int row) {
  const platform::Point point = {gLogLayout.profileWidth, row};
  const platform::Point last = {point.x - kProfileStep, std::exchange(lastRow, row)};
  const bool started = std::exchange(gReadingDisplay.profileStarted[channel], true);
  Canvas(gLogWindows.curve).Line(started ? last : point, point, gDrawingKit.channelPens[channel]);
}

// A strip that was just redrawn ends with the line's newest station, and an empty one looks the same scrolled.
void DrawConductivityProfileStep(const ChannelSlots& slots, const ChannelRows& rows, bool firstOfStation) {
  if (gLogging.mapShown) return;
  if (firstOfStation) ScrollProfile();
  for (int slot = 0; slot < kChannels; ++slot)
    if (IsPlotted(slots, slot)) ExtendCurve(slot, gProfilePlot.conductivityLastRow[slot], rows[slot]);
}

void DrawProfileStep(const ChannelRows& rows) {
  if (gLogging.mapShown) return;
  ScrollProfile();
  for (int channel = 0; channel < gPlotSetup.channelCount; ++channel)
    if (gSettings.channelShown[channel]) ExtendCurve(channel, gProfilePlot.channelLastRow[channel], rows[channel]);
}

void BreakCurves() { gReadingDisplay.profileStarted = {}; }

void RestartPlots() {
  gBarGraphs.barsDrawn = false;
  gBarGraphs.barIDrawn = false;
}

}  // namespace kuv

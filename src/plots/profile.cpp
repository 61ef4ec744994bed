/*
 * Draws new readings at the right end of the profile strip. A step first scrolls, which moves the
 * pixels and the remembered curve ends by the same amount, and then extends the curves, so that a
 * new point finds the last one a step to its left. The ends are shared through gProfilePlot and
 * have to match the pixels on the strip.
 */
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
using platform::Point;

void ProfileCurves::Extend(const Canvas& canvas, int column, const ChannelRows& rows, const CurveSet& curves) {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (!curves[channel]) continue;
    const Point point = {column, rows[channel]};
    const std::optional<Point> end = std::exchange(ends_[channel], point);
    // With a step of 2, an end at column 238 is joined to a point at 240, but an end at 236 is
    // not, and the point becomes a dot. A skipped channel keeps its old end, which falls further
    // behind with each scroll.
    const bool joined = end && point.x >= end->x && point.x - end->x <= kProfileStep;
    canvas.Line(joined ? *end : point, point, gDrawingKit.channelPens[channel]);
  }
}

void ProfileCurves::Shift(int pixels) {
  for (std::optional<Point>& end : ends_)
    if (end) end->x += pixels;
}

void ProfileCurves::Break() { ends_ = {}; }

CurveSet ShownChannels() {
  CurveSet shown = {};
  // Slots from channelCount on stay false, whatever the settings hold for them.
  for (int channel = 0; channel < gPlotSetup.channelCount; ++channel) shown[channel] = gSettings.channelShown[channel];
  return shown;
}

void ScrollProfile() {
  const Canvas canvas(gLogWindows.curve);
  // One past the last column that the widest pen reaches: a profileWidth of 237 gives 240.
  const int right = gLogLayout.profileWidth + kWidestPenOverhang + 1;
  canvas.Copy({kProfileStep, 0, right, gScreenMetrics.curveHeight}, {0, 0});
  // The copy leaves old pixels in the last columns, so they are cleared before the grid goes in,
  // and the curves are drawn over it afterwards.
  canvas.Fill({right - kProfileStep, 0, right, gScreenMetrics.curveHeight}, gDrawingKit.whiteBrush);
  DrawGrid(canvas, gPlotSetup.profileGridRows, ProfileGridRange(), right - kProfileStep, right);
  gProfilePlot.curves.Shift(-kProfileStep);
}

void ExtendCurves(const ChannelRows& rows, const CurveSet& curves) {
  gProfilePlot.curves.Extend(Canvas(gLogWindows.curve), gLogLayout.profileWidth, rows, curves);
}

// A strip that was just redrawn ends with the line's newest station, and an empty one looks the same scrolled.
void DrawConductivityProfileStep(const ChannelSlots& slots, const ChannelRows& rows, bool firstOfStation) {
  if (gLogging.mapShown) return;
  if (firstOfStation) ScrollProfile();
  ExtendCurves(rows, PlottedSlots(slots));
}

void DrawProfileStep(const ChannelRows& rows) {
  if (gLogging.mapShown) return;
  ScrollProfile();
  ExtendCurves(rows, ShownChannels());
}

void BreakCurves() { gProfilePlot.curves.Break(); }

void RestartPlots() {
  gBarGraphs.barsDrawn = false;
  gBarGraphs.barIDrawn = false;
}

}  // namespace kuv

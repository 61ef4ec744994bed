/*
 * Works out where the grid's lines fall in the window and draws them. ComputeGridLines takes the
 * spacing from the settings and runs one line each way through the centre; ShiftGridLines moves
 * those lines along with the image. Both leave the list to LinesThrough, which continues one known
 * line across the area.
 */
#include "positioning/map_grid.h"

#include "core/drawing_kit.h"
#include "positioning/map_view.h"

namespace kuv {
namespace {

float SpacingPx() {
  constexpr float kWidest = 1e9F;  // farther than the view can move
  const double scale = std::abs(static_cast<double>(gSettings.mapScale));
  const double interval = gSettings.gridInterval;
  // A scale of 1000 and an interval of 10 make 100 intervals; with 20 allowed, every 5th gets a
  // line.
  const double lineEvery = std::max(std::ceil(scale / interval / kMostGridIntervals), 1.0);
  const auto width = static_cast<float>(gMapView.areaRight + 1);
  const float spacing = ToFloat(interval * lineEvery) * width / static_cast<float>(scale);
  // NaN would pass through the clamp unchanged, so it is caught first.
  return std::isnan(spacing) ? kWidest : std::clamp(spacing, 1.0F, kWidest);
}

// The spacing is single precision and the lines are doubles, so that the sums and remainders here are exact and a
// line never creeps off the pixels that it was drawn on.
std::vector<double> LinesThrough(double line, int last) {
  const double spacing = gMapGrid.spacingPx;
  // fmod keeps the sign of `line`: at a spacing of 100, -30 stays -30 and is then lifted to 70.
  double first = std::fmod(line, spacing);
  if (first < 0) first += spacing;
  // Entered even when it lies beyond `last`, because ShiftGridLines needs a front line to go on
  // from.
  std::vector<double> lines = {first};
  while (lines.back() + spacing <= last) lines.push_back(lines.back() + spacing);
  return lines;
}

// `end` is excluded, so two areas that meet don't both draw a line on their common edge.
bool IsWithin(double line, int first, int end, int last) { return line >= first && line < end && line <= last; }

}  // namespace

void ComputeGridLines() {
  gMapGrid = {};
  if (!(gSettings.gridInterval > 0)) return;
  gMapGrid.spacingPx = SpacingPx();
  gMapGrid.columns = LinesThrough(gMapView.centreX, gMapView.areaRight);
  gMapGrid.rows = LinesThrough(gMapView.centreY, gMapView.areaBottom);
}

void ShiftGridLines(int dx, int dy) {
  if (gMapGrid.columns.empty()) return;
  gMapGrid.columns = LinesThrough(gMapGrid.columns.front() - dx, gMapView.areaRight);
  gMapGrid.rows = LinesThrough(gMapGrid.rows.front() - dy, gMapView.areaBottom);
}

void DrawGridColumns(const platform::Canvas& canvas, const platform::Rect& area) {
  for (const double x : gMapGrid.columns)
    if (IsWithin(x, area.left, area.right, gMapView.areaRight))
      canvas.Line({ToPixel(x), area.top}, {ToPixel(x), area.bottom}, gDrawingKit.gridPen);
}

void DrawGridRows(const platform::Canvas& canvas, const platform::Rect& area) {
  for (const double y : gMapGrid.rows)
    if (IsWithin(y, area.top, area.bottom, gMapView.areaBottom))
      canvas.Line({area.left, ToPixel(y)}, {area.right, ToPixel(y)}, gDrawingKit.gridPen);
}

}  // namespace kuv

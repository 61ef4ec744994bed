/*
 * Draws the horizontal grid lines of the profile and bar windows, and the range labels of the
 * profile. The rows come ready from gPlotSetup: entry 0 holds the number of lines, and the lines
 * follow from entry 1. The labels are drawn after the grid, so they lie over its lines.
 */
#include "plots/grids.h"

#include "core/drawing_kit.h"
#include "core/plot_setup.h"
#include "core/screen_metrics.h"
#include "core/text.h"

namespace kuv {
namespace {

using platform::Canvas;

// The strip scrolls, so the labels keep to the right of it.
constexpr int kLeftmostLabel = 175;

void DrawLabel(const Canvas& canvas, int top, const std::string& text, const platform::Font& font) {
  const int right = gScreenMetrics.curveWidth - 3;
  // Right-aligned until the text would reach into the strip: with right at 637, a text 40 wide
  // starts at 597, but with right at 197 it starts at 175 and not at 157.
  const int left = std::max(right - platform::TextWidth(text, font), kLeftmostLabel);
  canvas.TextIn({left, top, right, top + gScreenMetrics.textHeight}, text, font);
}

// `inset` counts the pairs of labels that lie outside this one.
void DrawLabels(const Canvas& canvas, const DisplayRange& range, int decimals, int inset, const platform::Font& font) {
  const int height = gScreenMetrics.textHeight;
  // With a text height of 16, the minimum lies 17 rows above the bottom and the maximum at row 0.
  // One pair further in, they lie 34 rows above the bottom and at row 18.
  DrawLabel(canvas, gScreenMetrics.curveHeight - (height + 1) * (inset + 1), Format("%.*f", decimals, range.min), font);
  DrawLabel(canvas, (height + 2) * inset, Format("%.*f", decimals, range.max), font);
}

const platform::Font& FontOfRange(int component) {
  return gPlotSetup.gridComponent == component ? gDrawingKit.fontBold : gDrawingKit.fontNormal;
}

}  // namespace

void DrawGrid(const Canvas& canvas, const GridRows& rows, const DisplayRange& range, int left, int right) {
  for (int entry = 1; entry <= rows[0]; ++entry) {
    const platform::Pen& pen = entry == 1 && range.HoldsZero() ? gDrawingKit.zeroLinePen : gDrawingKit.gridPen;
    // Centres the line on its row: a pen 3 wide at row 100 fills from 99 to 102.
    const int top = rows[entry] - pen.width / 2;
    canvas.Rectangle({left, top, right, top + pen.width}, pen, {pen.color});
  }
}

void DrawProfileGrid(const Canvas& canvas) {
  DrawGrid(canvas, gPlotSetup.profileGridRows, ProfileGridRange(), 0, gScreenMetrics.curveWidth);
  if (!IsConductivityMeter()) {
    DrawLabels(canvas, FirstRange(), 0, 0, platform::DefaultFont());
    return;
  }
  // In-phase labels move inward only when the first range has taken the outer place.
  const bool first = gSettings.component != Component::INPHASE;
  if (first) DrawLabels(canvas, FirstRange(), ModelIs(InstrumentType::RIMZJ) ? 1 : 0, 0, FontOfRange(0));
  if (gSettings.component != Component::CONDUCTIVITY)
    DrawLabels(canvas, InphaseRange(), 0, first ? 1 : 0, FontOfRange(1));
}

void DrawBarGrid(const Canvas& canvas, int width) { DrawGrid(canvas, gPlotSetup.barGridRows, FirstRange(), 0, width); }

void DrawInphaseBarGrid(const Canvas& canvas) {
  DrawGrid(canvas, gPlotSetup.inphaseBarGridRows, InphaseRange(), 0, gScreenMetrics.barPaneWidth);
}

}  // namespace kuv

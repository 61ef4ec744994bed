/*
 * Draws channel readings as bars in three windows and repaints only the stretch by which a bar has
 * changed. Each public drawing call builds a BarWindow, which ties a canvas to its base row,
 * colours, saved ends and grid, and passes it to the shared routines. Updates store the new ends
 * in gBarGraphs, and repaints draw from those stored ends. The grid comes last each time, because
 * erasing and painting bars goes over its lines.
 */
#include "plots/bars.h"

#include <functional>
#include <utility>

#include "core/plot_setup.h"
#include "core/screen_metrics.h"
#include "core/status_panel.h"
#include "core/windows.h"
#include "plots/grids.h"

namespace kuv {
namespace {

using platform::Canvas;

// All that tells the three bar windows apart.
struct BarWindow {
  Canvas canvas;
  int baseRow;
  std::span<const int> channels;  // whose colour each bar has
  // This and `drawn` refer into gBarGraphs, so even a const BarWindow changes the saved state.
  BarGraphs::Ends& ends;
  bool& drawn;
  void (*drawGrid)(const Canvas&);
};

BarWindow Bars() {
  // Static, because the span in the returned struct still points to it after the call.
  static constexpr BarGraphs::Ends kInOrder = {0, 1, 2, 3, 4, 5};
  return {Canvas(gLogWindows.bars),
          BarBaseRow(),
          kInOrder,
          gBarGraphs.barsSavedEnd,
          gBarGraphs.barsDrawn,
          [](const Canvas& canvas) { DrawBarGrid(canvas, gScreenMetrics.barsWidth); }};
}

BarWindow QuadratureBars() {
  return {Canvas(gLogWindows.barQ),   BarBaseRow(),
          gPlotSetup.condBarChannels, gBarGraphs.barQSavedEnd,
          gBarGraphs.barsDrawn,       [](const Canvas& canvas) { DrawBarGrid(canvas, gScreenMetrics.barPaneWidth); }};
}

BarWindow InphaseBars() {
  return {Canvas(gLogWindows.barI), InphaseBarBaseRow(),  gPlotSetup.inphaseBarChannels,
          gBarGraphs.barISavedEnd,  gBarGraphs.barIDrawn, DrawInphaseBarGrid};
}

int BaseRowOf(BarBase base, const GridRows& rows) {
  // The first grid row serves as the zero line here, as it does in DrawGrid. Rows count downwards,
  // so the top is 0 and the bottom is the window's height.
  if (base == BAR_BASE_ZERO) return rows[1];
  return base == BAR_BASE_TOP ? 0 : gScreenMetrics.barsHeight;
}

platform::Rect Stretch(int bar, int fromRow, int toRow) {
  return {gLogLayout.barX[bar], fromRow, gLogLayout.barX[bar] + gLogLayout.barWidth, toRow};
}

void Paint(const BarWindow& window, int bar, int fromRow, int toRow) {
  const int channel = window.channels[bar];
  window.canvas.Rectangle(Stretch(bar, fromRow, toRow), gDrawingKit.channelThinPens[channel],
                          gDrawingKit.channelBrushes[channel]);
}

// `eraseMargin` widens what is erased on either side of the bar.
void MoveBar(const BarWindow& window, int bar, int wanted, int eraseMargin = 0) {
  const int end = std::clamp(wanted, 0, gScreenMetrics.barsHeight);
  const int last = std::exchange(window.ends[bar], end);
  // The old and the new bar have everything from the base to this row in common.
  const int shared = std::clamp(window.baseRow, std::min(last, end), std::max(last, end));
  // With the base at 200, a bar that shrinks from 120 to 150 shares up to 150, and rows between
  // 150 and 120 are erased. One that grows from 150 to 120 also shares up to 150, and the same
  // rows are painted. One that crosses a base of 100 from 60 to 130 shares nothing: it is erased
  // back to 100 and painted from there.
  platform::Rect erased = Stretch(bar, shared, last);
  erased.left -= eraseMargin;
  erased.right += eraseMargin;
  window.canvas.Fill(erased, gDrawingKit.whiteBrush);
  Paint(window, bar, shared, end);
}

void Update(const BarWindow& window, std::span<const int> ends) {
  if (!std::exchange(window.drawn, true)) {
    window.canvas.Fill({0, 0, gScreenMetrics.barsWidth, gScreenMetrics.barsHeight}, gDrawingKit.whiteBrush);
    // With each end at the base, MoveBar finds nothing to erase and paints the whole bar from the
    // base.
    window.ends.fill(window.baseRow);
  }
  for (int bar = 0; bar < std::ssize(ends) && bar < gPlotSetup.channelCount; ++bar) MoveBar(window, bar, ends[bar]);
  window.drawGrid(window.canvas);
}

// Erases nothing. A bar that was never drawn has to be left out by `kept`: its saved end may still
// be the initial 0, which is the top row and not an empty bar.
void Repaint(const BarWindow& window, const std::function<bool(int bar)>& kept) {
  for (int bar = 0; bar < gPlotSetup.channelCount; ++bar)
    if (kept(bar)) Paint(window, bar, window.baseRow, window.ends[bar]);
  window.drawGrid(window.canvas);
}

void Repaint(const BarWindow& window) {
  Repaint(window, [&window](int /*bar*/) { return window.drawn; });
}

}  // namespace

void UpdateBars(std::span<const int> ends) { Update(Bars(), ends); }
void UpdateQuadratureBars(std::span<const int> ends) { Update(QuadratureBars(), ends); }
void UpdateInphaseBars(std::span<const int> ends) { Update(InphaseBars(), ends); }

void UpdateDovelBar(int bar, int end) {
  // What is erased reaches a pixel past the bar on either side, so that no edge of it stays behind.
  constexpr int kEraseMargin = 1;
  const BarWindow window = Bars();
  // The flag belongs to this bar alone, so the window is cleared once for each channel. The
  // checked access also throws on a bar out of range before the unchecked ones below use it.
  if (!std::exchange(gBarGraphs.dovelBarDrawn.at(bar), true)) {
    window.canvas.Fill({1, 1, gScreenMetrics.barsWidth - 1, gScreenMetrics.barsHeight}, gDrawingKit.whiteBrush);
    window.ends[bar] = window.baseRow;
  }
  MoveBar(window, bar, end, kEraseMargin);
  window.drawGrid(window.canvas);
}

void RepaintBars() { Repaint(Bars()); }
void RepaintQuadratureBars() { Repaint(QuadratureBars()); }
void RepaintInphaseBars() { Repaint(InphaseBars()); }
void RepaintDovelBars() {
  // The flags of the single bars decide here and not barsDrawn, so this also brings back bars that
  // another channel's first bar wiped out.
  Repaint(Bars(), [](int bar) { return gBarGraphs.dovelBarDrawn.at(bar); });
}

int BarBaseRow() { return BaseRowOf(gPlotSetup.barBase, gPlotSetup.barGridRows); }
int InphaseBarBaseRow() { return BaseRowOf(gPlotSetup.inphaseBarBase, gPlotSetup.inphaseBarGridRows); }

}  // namespace kuv

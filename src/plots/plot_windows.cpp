/*
 * Gives each plot window class its paint handler and draws the speed bar directly, without waiting
 * for a paint message. A paint message passes through the class's route table to the handler,
 * which picks what to restore from the run state, such as whether the map is shown.
 */
#include "plots/plot_windows.h"

#include "core/build_options.h"
#include "core/drawing_kit.h"
#include "core/run_state.h"
#include "core/screen_metrics.h"
#include "core/windows.h"
#include "plots/bars.h"
#include "plots/grids.h"

namespace kuv {
namespace {

using platform::Canvas;

// The map shares this window, so a grid painted now would lie across it.
void CurveOnPaint() {
  if (!gLogging.mapShown) DrawProfileGrid(Canvas(gLogWindows.curve));
}

// The Dovel array's bars are kept, whatever has cleared the others.
void BarsOnPaint() { ModelIs(InstrumentType::DOVEL) ? RepaintDovelBars() : RepaintBars(); }

// White until the next position.
void SpeedbarOnPaint() {}

template <void (*OnPaint)()>
bool RegisterPlotClass(std::string_view name) {
  return platform::RegisterWindowClass(name, platform::kWhite,
                                       [](platform::Window window, const platform::Message& message) {
                                         // OnPaint is a template argument, so the lambda needs no
                                         // capture and each handler gets a static route table of
                                         // its own.
                                         static constexpr platform::Route kMessages[] = {{platform::kPaint, OnPaint}};
                                         Dispatch(kMessages, window, message);
                                       });
}

}  // namespace

bool RegisterPlotClasses() {
  // The first registration that fails ends the chain, and those before it are not undone.
  return RegisterPlotClass<CurveOnPaint>(kCurveClass) && RegisterPlotClass<BarsOnPaint>(kBarsClass) &&
         RegisterPlotClass<RepaintQuadratureBars>(kBarQClass) && RegisterPlotClass<RepaintInphaseBars>(kBarIClass) &&
         RegisterPlotClass<SpeedbarOnPaint>(kSpeedbarClass);
}

void RepaintLoggingAndCurve() {
  gAppWindows.logging.Repaint();
  gLogWindows.curve.Repaint();
}

void RepaintBarWindows() {
  for (const platform::Window& window : {gLogWindows.bars, gLogWindows.barQ, gLogWindows.barI}) window.Repaint();
}

void DrawSpeedBar(int whiteWidth) {
  const Canvas canvas(gLogWindows.speedbar);
  const int width = gScreenMetrics.curveWidth;
  // With a width of 240 and a whiteWidth of 60, blue ends at 180. The clamp makes a negative
  // whiteWidth all blue and one beyond the width all white.
  const int end = width - std::clamp(whiteWidth, 0, width);
  canvas.Rectangle({0, 0, end, gScreenMetrics.speedBarHeight}, gDrawingKit.bluePen, gDrawingKit.blueBrush);
  canvas.Rectangle({end, 0, width, gScreenMetrics.speedBarHeight}, gDrawingKit.whitePen, gDrawingKit.whiteBrush);
}

}  // namespace kuv

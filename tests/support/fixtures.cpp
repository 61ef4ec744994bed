/*
 * Puts the logger's global records into a known state inside the test process, and gives tests a
 * logging window whose pixels they can read. ModelTest prepares folders, platform and records in
 * its constructor, before the application of a ScreenTest is built.
 */
#include "support/fixtures.h"

#include <cstdlib>

#include "core/corrections.h"
#include "core/defaults.h"
#include "core/drawing_kit.h"
#include "core/plot_setup.h"
#include "core/run_state.h"
#include "core/screen_metrics.h"
#include "core/windows.h"
#include "datafile/data_file.h"
#include "logging/layout.h"
#include "logging/logging_window.h"
#include "plots/bars.h"
#include "plots/plot_windows.h"
#include "plots/profile.h"

namespace kuv {

void BecomeModel(const BuildOptions& build) {
  gBuildOptions = build;
  // std::tie passes references, so the globals themselves are rebuilt, in this order. A record
  // missing from the list, such as gTrackStore, keeps its contents from one test to the next.
  std::apply([](auto&... records) { (Reset(records), ...); },
             std::tie(gSettings, gPlotSetup, gLogging, gInstrumentLink, gStation, gTrigger, gReadingDisplay,
                      gGpsSentence, gCalibration, gNulling, gDataFile, gBarGraphs, gProfilePlot));
  gScreenMetrics = ComputeScreenMetrics({480, 604}, 30);
  // Has to follow the resets, which would wipe out the defaults it sets.
  SetInstrumentDefaults();
}

ModelTest::ModelTest() {
  for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
    setenv(folder, scratch.Path().c_str(), 1);
  // Qt reads this when the application is created, so it cannot wait for the body of a ScreenTest.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  BecomeModel({});
}

// The class has to be registered before a window of it is created, and the layout and scales
// computed before the repaints that use them.
void ScreenTest::ShowLoggingWindow() {
  RegisterLoggingClasses();
  CreateDrawingObjects();
  gAppWindows.logging = platform::Window::Create(kLoggingClass, {}, {.place = WholeScreen(), .visible = true});
  LayoutChannelFields();
  SelectProfileRows();
  ComputePlotScales();
  RepaintLoggingAndCurve();
  RepaintBarWindows();
}

platform::Bitmap ScreenTest::PixelsOf(const platform::Window& window) {
  return platform::Canvas(window).Grab({0, 0, window.ClientSize().width, window.ClientSize().height});
}

ScreenTest::InkRows ScreenTest::InkRowsIn(const platform::Canvas& canvas, const platform::Rect& area) {
  // Starts out as an empty range: for rows 10 to 19 that is first 20 and last 9. Ink in rows 12
  // and 15 alone gives 12 and 15, a Height of 4.
  InkRows ink = {area.bottom, area.top - 1};
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (canvas.Pixel({x, y}) == platform::kWhite) continue;
      ink = {std::min(ink.first, y), y};
      break;
    }
  }
  return ink;
}

}  // namespace kuv

/*
 * Builds the program's shared state while the main window is being created, and routes that
 * window's messages from then on. Creation runs in a fixed order: screen metrics, settings,
 * drawing objects, the three covering screens, the menu buttons and last the keep-awake thread.
 * Commands and key presses go to the same menu handler, which tells them apart by the message id.
 */
#include "app/main_window.h"

#include "app/main_menu.h"
#include "app/start_screen.h"
#include "core/config_file.h"
#include "core/defaults.h"
#include "core/drawing_kit.h"
#include "core/run_state.h"
#include "core/screen_metrics.h"
#include "core/services.h"
#include "core/windows.h"
#include "logging/end_logging.h"
#include "logging/logging_window.h"
#include "logging/map_options.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "positioning/gps_monitor.h"

namespace kuv {
namespace {

using platform::Window;

void LoadSettings() {
  // Defaults are set before the file is read. The map choice comes last because it follows the
  // loaded gpsEnabled.
  SetInstrumentDefaults();
  AccessConfigFile(ConfigAccess::LOAD);
  if (gSettings.corrupt) ResetCorruptConfig();
  gLogging.mapShown = gSettings.gpsEnabled;
}

// Each covers the main window while it is shown.
bool CreateScreens(const Window& main) {
  const auto create = [&main](Window& screen, std::string_view className, std::string_view title) {
    screen = Window::Create(className, main, {.title = title, .place = WholeScreen()});
    return screen.Exists();
  };
  return create(gAppWindows.logging, kLoggingClass, "Logging") &&
         create(gAppWindows.monitor, kMonitorGpsClass, "Monitor GPS") &&
         create(gAppWindows.mapOptions, kDisplayMapOptionsClass, "Display Map Options");
}

void MainOnCreate(Window window) {
  gAppWindows.main = window;
  gScreenMetrics = ComputeScreenMetrics(window.ClientSize(), platform::DefaultFont().height);
  ShowSipButton(false);
  NoteUptime();
  LoadSettings();
  CreateDrawingObjects();
  if (!CreateScreens(window)) {
    // Leaving here also keeps the menu and the keep-awake thread from being started for a window
    // that is going away.
    window.Destroy();
    return;
  }
  CreateMenuButtons(window);
  // Raised before the thread starts, so that the thread cannot find it still down. ExitProgram
  // lowers it again.
  gWorkers.keepAwake = true;
  gWorkers.keepAwakeThread.Start(KeepAwakeThread);
}

void MainOnDestroy() { platform::PostQuit(0); }

void MainOnShutdown() {
  // StopProgram does not return, so an active run has to be ended first.
  if (gLogging.loggingActive) EndLogging(Ending::SHUTDOWN);
  StopProgram();
}

constexpr platform::Route kMessages[] = {
    {platform::kCreate, MainOnCreate},   {platform::kDestroy, MainOnDestroy}, {platform::kShutdown, MainOnShutdown},
    {platform::kCommand, MainOnCommand}, {platform::kKeyDown, MainOnCommand}, {platform::kPaint, MainOnPaint},
};

void MainWndProc(Window window, const platform::Message& message) { Dispatch(kMessages, window, message); }

}  // namespace

bool RegisterMainClass() { return platform::RegisterWindowClass(kMainClass, platform::kLightGrey, MainWndProc); }

}  // namespace kuv

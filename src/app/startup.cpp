/*
 * Takes the program from its start to its exit code: it claims the device, registers the window
 * classes, creates the main window and runs the message loop. A step that fails ends the sequence
 * with a code of its own. Settings, screens and menu are set up by MainOnCreate during the
 * window's creation, and so are there before the loop begins.
 */
#include "app/startup.h"

#include "app/main_window.h"
#include "core/run_state.h"
#include "core/screen_metrics.h"
#include "logging/logging_window.h"
#include "logging/map_options.h"
#include "logging/profile_options.h"
#include "platform/application.h"
#include "platform/window.h"
#include "positioning/gps_monitor.h"
#include "resources/pictures.h"

namespace kuv {
namespace {

constexpr int kAlreadyRunning = -1;
constexpr int kNoMainClass = 1;
constexpr int kNoOtherClass = 2;
constexpr int kNoMainWindow = 16;

int RegisterWindowClasses() {
  if (!RegisterMainClass()) return kNoMainClass;
  if (!RegisterMonitorGpsClass() || !RegisterDisplayMapOptionsClass() || !RegisterLoggingClasses() ||
      !RegisterDisplayOptionsClass())
    return kNoOtherClass;
  return 0;
}

bool CreateMainWindow() {
  const platform::Window window = platform::Window::Create(kMainClass, {}, {.title = "KUV", .visible = true});
  window.Move(WholeScreen());
  window.Repaint();
  return window.Exists();
}

}  // namespace

int RunProgram() {
  platform::Application application(resources::ProgramIcon());
  // Comes before any window exists, so a second copy leaves without loading or saving settings.
  if (!application.ClaimDevice()) return kAlreadyRunning;
  if (const int failure = RegisterWindowClasses(); failure != 0) return failure;
  const int exitCode = CreateMainWindow() ? platform::RunMessageLoop() : kNoMainWindow;
  // Reached after the loop and also when there was no main window.
  gWorkers.keepAwakeThread.Stop();
  return exitCode;
}

}  // namespace kuv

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

int InitApplication(platform::Application& application) {
  if (!application.ClaimDevice()) return kAlreadyRunning;
  if (!RegisterMainClass()) return kNoMainClass;
  if (!RegisterMonitorGpsClass() || !RegisterDisplayMapOptionsClass() || !RegisterLoggingClasses() ||
      !RegisterDisplayOptionsClass())
    return kNoOtherClass;
  return 0;
}

bool InitInstance() {
  const platform::Window window = platform::Window::Create(kMainClass, {}, {.title = "KUV", .visible = true});
  window.Move(WholeScreen());
  window.Repaint();
  return window.Exists();
}

}  // namespace

int WinMain() {
  platform::Application application(resources::ProgramIcon());
  if (const int failure = InitApplication(application); failure != 0) return failure;
  const int exitCode = InitInstance() ? platform::RunMessageLoop() : kNoMainWindow;
  gWorkers.keepAwakeThread.Stop();
  return exitCode;
}

}  // namespace kuv

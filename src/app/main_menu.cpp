#include "app/main_menu.h"

#include "acquisition/ports.h"
#include "app/gps_port_setup.h"
#include "app/logger_setup.h"
#include "app/run_start.h"
#include "app/survey_setup.h"
#include "app/system_setup.h"
#include "core/run_state.h"
#include "core/screen_metrics.h"
#include "core/services.h"
#include "core/text.h"
#include "core/windows.h"
#include "logging/map_options.h"
#include "logging/profile_options.h"
#include "positioning/gps_monitor.h"

namespace kuv {
namespace {

void ExitProgram() {
  constexpr int kAwakeEndsMs = 100;  // a moment for the keep-awake thread before the windows go
  gWorkers.keepAwake = false;
  DelayMs(kAwakeEndsMs);
  gAppWindows.main.Send({platform::kClose});
}

void MonitorGps() { OpenGpsMonitor(gSettings.gpsEnabled && OpenGpsPort() ? gPorts.gps : platform::SerialPort()); }

// The soft keyboard is offered while a dialog with text to enter is open, and is down again afterwards.
template <void (*run)()>
void WithSoftKeyboard() {
  {
    const SoftKeyboard keyboard(SoftKeyboard::ON_TAP);
    run();
  }
  gAppWindows.main.Invalidate();
}

// A reset has deleted the configuration file, which nothing may save again.
void LoggerSetup() {
  if (RunLoggerSetup()) ExitProgram();
  gAppWindows.main.Invalidate();
}

struct MenuButton {
  const char* label;
  std::string_view keys;
  int indent;  // on both sides, which rounds the menu's outline
  void (*command)();
};

constexpr std::array<MenuButton, 9> kButtons = {{
    {"&Logging", "L", 0, StartLogging},
    {"&Survey Setup", "S", 5, WithSoftKeyboard<RunSurveySetup>},
    {"S&ystem Setup", "Y", 8, WithSoftKeyboard<RunSystemSetup>},
    {"L&ogger Setup", "O", 10, LoggerSetup},
    {"&GPS Port Setup", "G", 12, WithSoftKeyboard<RunGpsPortSetup>},
    {"Mo&nitor GPS", "N", 10, MonitorGps},
    {"&Map Options", "M", 8, OpenMapOptions},
    {"&Profile Options", "P", 5, OpenProfileOptions},
    {"E&xit", "XE", 0, ExitProgram},
}};

constexpr int kButtonCount = kButtons.size();
constexpr int kFirstButtonId = 418;

struct MainScreen {
  std::array<platform::Control, kButtonCount> buttons;
  int highlight = 1;  // the button that Enter presses
};

MainScreen gMainScreen;

void MoveHighlight(int step) {
  gMainScreen.highlight = (gMainScreen.highlight + step + kButtonCount) % kButtonCount;
  for (int i = 0; i < kButtonCount; ++i) gMainScreen.buttons[i].SetHighlight(i == gMainScreen.highlight);
}

void Press(int index) {
  if (const auto command = kButtons.at(index).command) command();
}

void OnKey(int key) {
  if (key == platform::kKeyEnter) return Press(gMainScreen.highlight);
  if (key == platform::kKeyTab) return MoveHighlight(1);
  if (platform::IsArrowKey(key)) return MoveHighlight(platform::ArrowStep(key));
  for (int i = 0; i < kButtonCount; ++i)
    if (kButtons[i].keys.find(static_cast<char>(key)) != std::string_view::npos) Press(i);
}

}  // namespace

void CreateMenuButtons(const platform::Window& parent) {
  for (int i = 0; i < kButtonCount; ++i) {
    const int indent = kButtons[i].indent;
    const platform::Rect place = ByOrientation(ScaleRect(101 + indent, 27 * i + 56, 130 - 2 * indent, 26),
                                               ScaleRect(180 + indent, 26 * i + 3, 130 - 2 * indent, 25));
    gMainScreen.buttons[i] = platform::Control::Create(
        parent, {platform::ControlKind::BUTTON, kFirstButtonId + i, place, kButtons[i].label});
  }
  MoveHighlight(0);
}

void MainOnCommand(const platform::Message& message) {
  // While a run is active its keys belong to the logging screen, which also covers the buttons.
  if (message.id == platform::kKeyDown) {
    if (!gLogging.loggingActive) OnKey(message.code);
  } else {
    Press(message.code - kFirstButtonId);
  }
}

}  // namespace kuv

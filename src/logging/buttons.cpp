/*
 * Creates the logging screen's buttons and keeps their visibility, highlight and enabled state in
 * step with the run. The two sets of four lie on top of each other with the same ids and share one
 * focus index, so ShowButtons has to be called after each change of state to bring up the right
 * one. CreateButtons must come first.
 */
#include "logging/buttons.h"

#include "core/run_state.h"
#include "core/screen_metrics.h"
#include "core/status_panel.h"
#include "core/windows.h"

namespace kuv {
namespace {

using platform::Control;

constexpr int kButtonCount = LoggingWindows::buttonLimit;

// The set runs along one axis only, as the other offset is zero. In a row, buttons 50 wide with a
// gap of 2 start 0, 52, 104 and 156 from buttonX.
platform::Rect PlaceOfButton(int index) {
  const int width = gLogLayout.buttonWidth;
  const int height = gScreenMetrics.buttonHeight;
  return platform::RectAt(gLogLayout.buttonX + ByOrientation(index * (width + ScaleX(1)), 0),
                          gScreenMetrics.buttonTop + ByOrientation(0, index * (height + ScaleY(1))), width, height);
}

void FocusButton(int index) {
  gLogWindows.focusButton = index;
  // Both sets are marked, including the hidden one, so they agree on the focus.
  for (int i = 0; i < kButtonCount; ++i) {
    gLogWindows.monitorButtons[i].SetHighlight(i == index);
    gLogWindows.standbyButtons[i].SetHighlight(i == index);
  }
}

}  // namespace

void CreateButtons(const platform::Window& parent) {
  const std::array monitor = {"&File", SecondButtonNulls() ? "N&ull" : "Map&Scale", "E&xit", "&Menu"};
  const std::array standby = {"&Go", "&QLine", "E&xit", "&Menu"};
  const auto button = [&parent](int index, const platform::Rect& place, const char* text) {
    return Control::Create(parent, {platform::ControlKind::BUTTON, kFirstButtonId + index, place, text});
  };
  for (int i = 0; i < kButtonCount; ++i) {
    gLogWindows.monitorButtons[i] = button(i, PlaceOfButton(i), monitor[i]);
    gLogWindows.standbyButtons[i] = button(i, PlaceOfButton(i), standby[i]);
  }
  const platform::Rect first = PlaceOfButton(0);
  // Pause shares its id with the first button of each set, and the state tells the presses apart.
  gLogWindows.pause =
      button(0, platform::RectAt(first.left, first.top, gLogLayout.pauseWidth, gLogLayout.pauseHeight), "Pause");
  gLogWindows.pause.SetHighlight(true);
  ShowButtons();
}

void ShowButtons() {
  for (const Control& button : gLogWindows.monitorButtons) button.Show(gLogging.state == LOG_MONITOR);
  for (const Control& button : gLogWindows.standbyButtons) button.Show(gLogging.state == LOG_STANDBY);
  gLogWindows.pause.Show(IsLogging());
  FocusButton(LoggingWindows::firstButton);
}

// Adding the count keeps the remainder from going negative: from button 0, a step of -1 gives 3.
void MoveButtonFocus(int step) { FocusButton((gLogWindows.focusButton + step + kButtonCount) % kButtonCount); }

void EnableButtonsForNewRun() {
  if (!ModelIs(InstrumentType::JQVQ7)) return;
  // Without the instrument, or with a Q5 variant, File and Menu are available at once. Null is
  // disabled either way.
  const bool ready = !gSettings.instrumentEnabled || IsQ5Variant();
  EnableMonitorButton(LoggingWindows::fileButton, ready);
  EnableMonitorButton(LoggingWindows::nullButton, false);
  EnableMonitorButton(LoggingWindows::menuButton, ready);
}

bool ButtonIsEnabled(int index) {
  // Only the monitoring set is ever disabled here, so in other states the answer is true.
  return gLogging.state != LOG_MONITOR || gLogWindows.monitorButtons.at(index).IsEnabled();
}

}  // namespace kuv

/*
 * Waits by tick count, holds off the idle timer in a loop, passes soft keyboard requests on after
 * checking device and setting, and ends the program.
 */
#include "core/services.h"

#include "core/run_state.h"
#include "core/windows.h"
#include "platform/application.h"
#include "platform/power.h"

namespace kuv {
namespace {

bool DeviceHasSoftKeyboard() { return gBuildOptions.storageKind != StorageKind::C_DRIVE; }

}  // namespace

Tick DelayMs(int milliseconds) {
  const Tick start = platform::TickCount();
  Tick now = start;
  // Ends only when more than the delay has passed: with 10, waking at tick 10 leaves 0 and waits 1
  // more. A negative delay returns at once.
  for (int left = milliseconds; left >= 0; left = milliseconds - platform::TicksBetween(start, now)) {
    platform::CurrentClock().Wait(left + 1);
    now = platform::TickCount();
  }
  return now;
}

void KeepAwakeThread() {
  constexpr int kPeriodMs = 59000;  // the shortest idle time-out that a device offers is a minute
  // Looked at once a period, so clearing the flag does not by itself cut a running sleep short.
  while (gWorkers.keepAwake) {
    platform::ResetIdleTimer();
    if (!platform::Sleep(kPeriodMs)) return;
  }
}

void ShowSipButton(bool show) {
  // With the setting off this withdraws the button, even for `show`.
  if (DeviceHasSoftKeyboard()) platform::OfferSoftKeyboard(show && gSettings.softKeyboard);
}

void SetSipPreference(bool up) {
  if (DeviceHasSoftKeyboard() && gSettings.softKeyboard) platform::RaiseSoftKeyboard(up);
}

SoftKeyboard::SoftKeyboard(Wanted wanted) {
  ShowSipButton(true);
  if (wanted == AT_ONCE) SetSipPreference(true);
}

SoftKeyboard::~SoftKeyboard() {
  ShowSipButton(false);
  SetSipPreference(false);
}

void StopProgram() {
  gAppWindows.main.Send({platform::kClose});
  platform::ExitProcess(0);
}

}  // namespace kuv

// Small services of the device, as the logger uses them.
#pragma once

#include "platform/clock.h"

namespace kuv {

// Holds up the calling thread for more than `milliseconds`, serving no messages. Returns the tick reached.
platform::Tick DelayMs(int milliseconds);

// Keeps the device from going to sleep for as long as gWorkers.keepAwake is set.
void KeepAwakeThread();

// Offering the soft keyboard, and raising or lowering it, where the device has one and the operator wants it.
void ShowSipButton(bool show);
void SetSipPreference(bool up);

// Offers the soft keyboard for as long as it lives, which is around a dialog with text to enter.
class SoftKeyboard {
 public:
  enum Wanted { ON_TAP, AT_ONCE };

  explicit SoftKeyboard(Wanted wanted);
  SoftKeyboard(const SoftKeyboard&) = delete;
  SoftKeyboard& operator=(const SoftKeyboard&) = delete;
  ~SoftKeyboard();
};

// Closes the main window and ends the process with 0, from however deep inside a handler.
[[noreturn]] void StopProgram();

}  // namespace kuv

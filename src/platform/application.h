// The program as the host sees it: one process with one window.
#pragma once

#include <memory>
#include <string_view>

namespace kuv::platform {

// Lives as long as any window does, on the thread that becomes the user-interface thread.
class Application {
 public:
  explicit Application(std::string_view iconSvg = {});
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  // False when another copy already uses the same storage; that copy is brought to the front.
  bool ClaimDevice();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// Serves messages until PostQuit, and returns its code.
int RunMessageLoop();
void PostQuit(int exitCode);

// Ends the process from anywhere, once the written files have reached the medium.
[[noreturn]] void ExitProcess(int exitCode);

// On a display that is no larger than the logger's screen, takes all of it.
void HideTaskBar();

// The host's soft keyboard: whether tapping a field may call it up, and raising or lowering it.
void OfferSoftKeyboard(bool offered);
void RaiseSoftKeyboard(bool raised);

}  // namespace kuv::platform

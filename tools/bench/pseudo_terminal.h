// The far end of a serial cable. The logger opens the near end by a path of our choosing.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/descriptor.h"

namespace kuv::bench {

class PseudoTerminal {
 public:
  // Plugged in from the start.
  explicit PseudoTerminal(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path_; }

  // As with a USB adapter, the path goes and comes with the device.
  void Unplug();
  void Plug();

  // Waits while the logger is behind, and throws when it stays so.
  void Send(std::string_view bytes);

  // As a real instrument does: what the logger has no room for is lost.
  void Offer(std::string_view bytes);

  // What the logger has written since the last call, after waiting up to `waitMs` for the first of it.
  std::string Receive(int waitMs = 0);

  // Bytes that wait for the logger to read them.
  int Unread();

  // For a simulator: hands each byte that the logger has written to `answer`, after waiting up to `waitMs` for the
  // first of it, and sends back what it returns.
  void Answer(int waitMs, const std::function<std::string(char)>& answer);
  void StopAnswering() { answers_ = false; }

  // Bytes that the logger has written and the simulator has not yet answered; 0 when no simulator answers them.
  int Unanswered();

  // The line speed that the logger has set, as a termios constant.
  unsigned Speed();

 private:
  const std::filesystem::path path_;
  std::mutex mutex_;
  platform::Descriptor far_;
  platform::Descriptor near_;  // held, so that the line stays up between the logger's openings
  std::atomic<bool> answers_ = false;
  std::atomic<bool> answering_ = false;  // from before the bytes are read until their answers are sent
};

}  // namespace kuv::bench

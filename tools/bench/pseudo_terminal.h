// The far end of a serial cable. The logger opens the near end by a path of our choosing.
#pragma once

#include <filesystem>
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

  // The line speed that the logger has set, as a termios constant.
  unsigned Speed();

 private:
  const std::filesystem::path path_;
  std::mutex mutex_;
  platform::Descriptor far_;
  platform::Descriptor near_;  // held, so that the line stays up between the logger's openings
};

}  // namespace kuv::bench

/*
 * Settles which X server the program's window goes to. The constructor takes the name in DISPLAY
 * if it may and there is one; otherwise it starts Xvfb and waits for its number. From then on
 * server_ holds a process only when the server is its own, and ServerCpuSeconds and Description
 * choose by that.
 */
#include "bench/display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

#include "bench/bench_device.h"
#include "core/text.h"
#include "platform/descriptor.h"

namespace kuv::bench {
namespace {

// Xvfb writes the number of the display that it has found free to this descriptor, once it takes clients.
std::string StartServer(std::optional<Process>& server, const std::string& screenSize) {
  constexpr int kStartMs = 10000;
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe for Xvfb");
  const platform::Descriptor reading(ends[0]);
  {
    // Kept to this block, because a writing end still open in this process would keep read from
    // reporting the end of file when Xvfb exits early.
    const platform::Descriptor writing(ends[1]);
    server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(writing.Get()), "-screen", "0",
                                            screenSize + "x24", "-nolisten", "tcp"},
                   std::vector<std::string>{}, writing.Get());
  }
  std::string number;
  std::array<char, 16> block{};
  // The number may arrive in pieces and is complete only at the newline: 99 and a newline give
  // ":99". The time limit starts anew with each wait.
  for (pollfd ready = {reading.Get(), POLLIN, 0}; poll(&ready, 1, kStartMs) > 0;) {
    const ssize_t count = read(reading.Get(), block.data(), block.size());
    if (count <= 0) break;
    number.append(block.data(), count);
    if (number.ends_with('\n')) return ":" + number.substr(0, number.size() - 1);
  }
  throw std::runtime_error("Xvfb did not start: install the package xvfb, or give a DISPLAY");
}

}  // namespace

Display::Display(const std::string& screenSize, Server server) {
  const char* given = server == Server::GIVEN_OR_OWN ? std::getenv("DISPLAY") : nullptr;
  // An empty DISPLAY counts as none.
  name_ = given != nullptr && *given != '\0' ? given : StartServer(server_, screenSize);
}

std::vector<std::string> Display::Environment() const { return {"DISPLAY=" + name_, "QT_QPA_PLATFORM=xcb"}; }

double Display::ServerCpuSeconds() const {
  if (server_) return server_->CpuSeconds();
  // A local server keeps its process number in the lock file of its display.
  const std::string number = name_.substr(name_.find(':') + 1);
  // ":1.0" is screen 0 of display 1, so the file is /tmp/.X1-lock.
  const auto server =
      static_cast<pid_t>(ParseDouble(ReadFile("/tmp/.X" + number.substr(0, number.find('.')) + "-lock")));
  if (server <= 0) throw std::runtime_error("the X server of " + name_ + " is not on this machine");
  return CpuSecondsOf(server);
}

std::string Display::Description() const {
  return server_ ? "an Xvfb of its own (" + name_ + ")" : "the display " + name_;
}

}  // namespace kuv::bench

#include "positioning/monitor_feed.h"

#include <utility>

#include "core/text.h"
#include "core/windows.h"
#include "platform/clock.h"
#include "platform/thread.h"

namespace kuv {
namespace {

using platform::Tick;

void HandOver(std::string_view line) { gAppWindows.monitor.Post({.id = UM_MONITOR_LINE, .payload = ToAscii(line)}); }

}  // namespace

std::optional<std::string> MonitorLineFramer::Push(std::uint8_t byte) {
  const char character = static_cast<char>(byte);
  if (character == '$') line_.clear();
  if (character != '\n') {
    if (line_.size() < kLongestLine) line_ += character;
    return std::nullopt;
  }
  if (line_.ends_with('\r')) line_.pop_back();
  std::string line = std::exchange(line_, {});
  if (line.empty()) return std::nullopt;
  return line;
}

void MonitorGpsThread(const platform::SerialPort& port) {
  constexpr int kSilenceMs = 7001;
  constexpr int kReadWaitMs = 200;  // how late the news of a silence may be
  MonitorLineFramer framer;
  Tick lastLine = platform::TickCount();
  while (port.IsOpen() && platform::KeepRunning()) {
    if (const std::optional<std::uint8_t> byte = port.ReadByte(kReadWaitMs)) {
      if (const std::optional<std::string> line = framer.Push(*byte)) {
        HandOver(*line);
        lastLine = platform::TickCount();
      }
    } else if (platform::TicksBetween(lastLine, platform::TickCount()) >= kSilenceMs) {
      HandOver("NO DATA");
      lastLine = platform::TickCount();
    }
  }
}

}  // namespace kuv

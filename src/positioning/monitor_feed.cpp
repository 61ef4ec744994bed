/*
 * Cuts the receiver's bytes into lines and posts each to the monitor window. The framer gives out
 * a line only at its line feed.
 */
#include "positioning/monitor_feed.h"

#include <utility>

#include "core/feed_framer.h"
#include "core/text.h"
#include "core/windows.h"

namespace kuv {
namespace {

void HandOver(std::string_view line) { gAppWindows.monitor.Post({.id = UM_MONITOR_LINE, .payload = ToAscii(line)}); }

}  // namespace

std::optional<std::string> MonitorLineFramer::Push(std::uint8_t byte) {
  const char character = static_cast<char>(byte);
  // A sentence that is broken off gives way to the next: "$GPG$GPGGA" leaves "$GPGGA".
  if (character == '$') line_.clear();
  if (character != '\n') {
    if (line_.size() < kLongestLine) line_ += character;
    return std::nullopt;
  }
  if (line_.ends_with('\r')) line_.pop_back();
  // Leaves line_ empty for the next line, even when this one is dropped.
  std::string line = std::exchange(line_, {});
  if (line.empty()) return std::nullopt;
  return line;
}

void MonitorGpsThread(const platform::SerialPort& port) {
  constexpr int kSilenceMs = 7001;
  FeedFramerTellingSilence(port, MonitorLineFramer(), kSilenceMs, HandOver, [] { HandOver("NO DATA"); });
}

}  // namespace kuv

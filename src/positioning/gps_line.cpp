/*
 * Cuts the receiver's bytes into lines, keeping the unfinished line and its first tick between
 * calls.
 */
#include "positioning/gps_line.h"

#include <utility>

namespace kuv {

std::optional<GpsLine> GpsLineFramer::Push(std::uint8_t byte) {
  if (byte == '$') {
    line_ = {"$", now_()};
    return std::nullopt;
  }
  if (byte == '\n') {
    if (line_.text.ends_with('\r')) line_.text.pop_back();
    if (line_.text.empty()) return std::nullopt;
    // Leaves an empty line behind, by which the next byte knows to take a new tick.
    return std::exchange(line_, {});
  }
  if (line_.text.empty()) line_.tick = now_();
  if (line_.text.size() <= kLongestGpsLine) line_.text += static_cast<char>(byte);
  return std::nullopt;
}

}  // namespace kuv

// A GPS receiver sends lines from '$' to CR LF, and the reader hands each one over as it comes:
//
//   $GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n
//
// What it sends between lines, noise or a packet of its own, ends at a line feed as well. It is handed over as
// a line of its own, which the check rejects; a '$' always begins a new line, so the next sentence is not lost.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/clock.h"

namespace kuv {

// Of a line that is handed over, without its line end. A receiver's own limit is 82, but a few proprietary
// sentences reach 103. The framer keeps one character more, by which the check tells a longer line.
inline constexpr std::size_t kLongestGpsLine = 151;

struct GpsLine {
  std::string text;
  platform::Tick tick = 0;  // of its first character: the '$', or the first of the noise
};

// Only a CR before the line feed is dropped, so a line that ends in a bare LF keeps its last character. A line
// feed with nothing before it hands over nothing.
class GpsLineFramer {
 public:
  explicit GpsLineFramer(platform::Tick (*now)()) : now_(now) {}

  std::optional<GpsLine> Push(std::uint8_t byte);

 private:
  platform::Tick (*now_)();
  GpsLine line_;
};

}  // namespace kuv

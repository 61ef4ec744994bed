// The GPS monitor's feed: every line that the receiver sends, whatever it is, for the operator to read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/message.h"
#include "platform/serial_port.h"

namespace kuv {

// A line is what lies between two line feeds, without the CR before the second; a '$' begins a new one. Empty
// lines are dropped, and a line that is too long keeps its beginning.
class MonitorLineFramer {
 public:
  // A receiver's longest line (kLongestGpsLine) with room to spare; noise without line feeds grows no further.
  static constexpr std::size_t kLongestLine = 180;

  std::optional<std::string> Push(std::uint8_t byte);

 private:
  std::string line_;
};

// To the monitor window, with the line.
inline constexpr platform::MessageId UM_MONITOR_LINE = platform::kUserMessage + 40;

// Posts each line, as the screen can show it, and "NO DATA" after every seven seconds of silence. What came
// before the monitor was opened is for the opener to purge.
void MonitorGpsThread(const platform::SerialPort& port);

}  // namespace kuv

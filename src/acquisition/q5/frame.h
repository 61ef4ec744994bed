// The Q5 sends 0x03 and two little-endian counts, without a checksum:  03 10 00 F0 FF  ->  16, -16.
//
// 0x03 is also a valid data byte, so a frame is trusted only once the next one begins. A frame with more than
// four bytes after its 0x03 is noise, and what follows it is dropped up to the next 0x03.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kuv {

// From the 0x03 on.
inline constexpr std::size_t kQ5FrameLength = 5;

class Q5Framer {
 public:
  // The frame before the 0x03 that has just come.
  std::optional<std::string> Push(std::uint8_t byte);

 private:
  std::optional<std::string> frame_;  // nothing between frames
};

struct Q5Values {
  int first = 0;
  int second = 0;
};

// As handed over and recorded: the lead 'T', or 'M' for a frame marked by the soft-marker key, then the frame.
Q5Values DecodeQ5(std::string_view record);

inline bool IsQ5Marked(std::string_view record) { return record.front() == 'M'; }

}  // namespace kuv

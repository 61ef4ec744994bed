// The Dovel array sends its four channels in turn, a frame each, without a checksum:
//
//   1 . c c v v v v | 0 v v v v v v v | 0 v v v v v v v | 0x03       80 00 01 03  ->  channel 0, 0.128
//
// Only the first byte has its top bit set, but 0x03 is also a valid data byte.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kuv {

inline constexpr int kDovelChannels = 4;
inline constexpr std::size_t kDovelFrameLength = 4;

// Gives frames, and also the broken groups that are recorded raw: any other four bytes, and two or three that a
// first byte cuts off after an early 0x03. A first byte always begins a new group.
class DovelFramer {
 public:
  std::optional<std::string> Push(std::uint8_t byte);

 private:
  std::string group_;
  bool earlyEnd_ = false;  // since the last group of four
};

bool IsDovelFrame(std::string_view group);

struct DovelReading {
  int channel = 0;   // 0 to 3
  double value = 0;  // -23554.176 to 10000
};

// Nothing for a broken group.
std::optional<DovelReading> DecodeDovelFrame(std::string_view group);

// A group's record up to its tick:  'T', the channel from '1' or else '0', the group's bytes, and the value.
std::string DovelRecordFields(std::string_view group);

// Nothing for the record of a broken group, and for one of another kind.
std::optional<DovelReading> DecodeDovelRecord(std::string_view record);

}  // namespace kuv

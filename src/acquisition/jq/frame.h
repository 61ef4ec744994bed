// The VKJQ answers a poll with a line of text, without a checksum:
//
//   'T' or 'M' | status | channel T in five characters | channel B in five | battery in tenths of a volt | CR
//
//   T\x14 1200  -30125\r  ->  high gain, both channels times 20: 4500.0 and -112.5, 12.50 V
//
// 'M' marks a reading taken with the instrument's trigger pressed. The status byte is a number, not a digit: the
// gain range and which channels it multiplies. Characters before the last fifteen are noise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/corrections.h"
#include "core/settings.h"

namespace kuv {

// Without the CR, as frames are handed over and recorded.
inline constexpr std::size_t kJqFrameLength = 15;

// The status byte may be a CR too, so a CR ends a frame only fifteen characters after the last one, with a
// letter in its place. A line with another letter there comes out empty; on a polled link it still answers the poll.
// After noise or a cut frame, the next whole frame is found.
class JqFramer {
 public:
  std::optional<std::string> Push(std::uint8_t byte);

 private:
  std::string window_;
};

struct JqValues {
  float first = 0;  // T, the upper coil
  float second = 0;
  int battery = 0;  // tenths of a volt
  char gain = 'L';  // 'L' or 'H', the range that the instrument reports
  bool marked = false;
};

// A hand-held sensor is held the other way up, so its fields are swapped.
JqValues DecodeJq(std::string_view frame, const NullOffsets& offsets, SensorSize sensorSize);

inline JqValues DecodeJqFrame(std::string_view frame) {
  return DecodeJq(frame, gNulling.offsets, gSettings.sensorSize);
}

inline JqValues DecodeJqRecord(std::string_view record, const NullOffsets& offsets) {
  return DecodeJq(record, offsets, gSettings.sensorSize);
}

}  // namespace kuv

// The VKQZ-VQ7 sends a frame every 47 ms, at 19200 baud, without a checksum:
//
//   lead 'T' or 't' | mode | six big-endian words | 0xFF 0xFF
//
//   54 06 | 80 00  80 00  99 00  91 59  01 90  01 91 | FF FF  ->  vertical, not marked, 250 mS/m and 5 ppt on pair 1
//
// The words are conductivity and in-phase of coil pair 2, the same of pair 1, and two auxiliary values. Any data byte
// may be 0xFF, 'T' or 't': framer.h tells how the frames are found.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/corrections.h"
#include "core/run_state.h"

namespace kuv {

// Without the end mark, as frames are handed over and recorded.
inline constexpr std::size_t kQzVq7FrameLength = 14;
inline constexpr std::size_t kQzVq7FrameOnTheWire = 16;

// What the reader adds to the mode byte.
inline constexpr std::uint8_t kSoftMarkerFlag = 0x08;
inline constexpr std::uint8_t kExternalMarkerFlag = 0x10;

using QzVq7Words = std::array<std::uint16_t, 6>;

QzVq7Words WordsOfQzVq7Frame(std::string_view frame);

// The lead and mode of `frame`, with other words.
std::string QzVq7FrameWith(std::string_view frame, const QzVq7Words& words);

void AddMarkerFlags(std::string& frame, bool external, bool soft);

struct QzVq7Values {
  std::array<float, 4> shown = {};  // conductivity and in-phase of pair 1, then of pair 2
  ChannelSlots slots;
  bool vertical = false;
  bool marked = false;

  char OrientationLetter() const { return vertical ? 'V' : 'H'; }
};

// With one pair, the second pair's values stay 0 and its slots absent.
QzVq7Values DecodeQzVq7(std::string_view frame, const QzVq7Factors& factors, bool twoPairs);

inline bool HasTwoPairs() { return gSettings.qzVq7Model == QzVq7Model::TWO_PAIRS; }

inline QzVq7Values DecodeQzVq7Frame(std::string_view frame) {
  return DecodeQzVq7(frame, FactorsInForce(), HasTwoPairs());
}

inline QzVq7Values DecodeQzVq7Record(std::string_view record, const QzVq7Factors& factors) {
  return DecodeQzVq7(record, factors, true);
}

}  // namespace kuv

// The magnetometer and the gradiometer send lines of text, each from a '$' to a line feed, without a checksum.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "acquisition/hand_over.h"

namespace kuv {

inline constexpr std::string_view kSentenceEnd = "\r\n";

// Gives each line whole, with the tick of its '$'. A '$' always begins a new line, so a cut one costs only itself.
// What lies between lines is dropped, and so is a line whose sentence is longer than kLongestFrame.
class SentenceFramer {
 public:
  explicit SentenceFramer(platform::Tick (*now)()) : now_(now) {}

  std::optional<InstrumentFrame> Push(std::uint8_t byte);

 private:
  platform::Tick (*now_)();
  InstrumentFrame line_;  // empty between lines
};

}  // namespace kuv

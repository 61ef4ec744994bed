#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace kuv {

// All that a framer makes of a stream of bytes.
template <typename Framer>
auto FramesIn(std::string_view stream, Framer framer = {}) {
  std::vector<typename decltype(framer.Push(0))::value_type> frames;
  for (const char byte : stream)
    if (auto frame = framer.Push(static_cast<std::uint8_t>(byte))) frames.push_back(*frame);
  return frames;
}

}  // namespace kuv

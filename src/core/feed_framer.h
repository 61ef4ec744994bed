// The one loop of every reader thread.
#pragma once

#include <type_traits>
#include <utility>

#include "platform/serial_port.h"

namespace kuv {

// Pushes each byte of the port into the framer and hands on each frame that comes out. Returns when the port is
// closed, the thread is stopped, or `onFrame` returns false; one that returns nothing takes every frame.
template <typename Framer, typename OnFrame>
void FeedFramer(const platform::SerialPort& port, Framer&& framer, OnFrame onFrame) {
  while (const auto byte = port.ReadByte()) {
    auto frame = framer.Push(*byte);
    if (!frame) continue;
    if constexpr (std::is_void_v<decltype(onFrame(std::move(*frame)))>) {
      onFrame(std::move(*frame));
    } else if (!onFrame(std::move(*frame))) {
      return;
    }
  }
}

}  // namespace kuv

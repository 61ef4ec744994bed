// The one loop of every reader thread, with its variants for a reader that tells of silence and for a polled link.
#pragma once

#include <type_traits>
#include <utility>

#include "core/run_state.h"
#include "platform/clock.h"
#include "platform/serial_port.h"
#include "platform/thread.h"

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

// The same for a reader that tells of silence: `onSilence` runs once no frame has come for `silenceMs`, and again
// after each further `silenceMs`. A wait for a byte ends after kReadWaitMs to look at the clock, so a silence is
// told up to that much late.
template <typename Framer, typename OnFrame, typename OnSilence>
void FeedFramerTellingSilence(const platform::SerialPort& port, Framer&& framer, int silenceMs, OnFrame onFrame,
                              OnSilence onSilence) {
  constexpr int kReadWaitMs = 200;
  platform::Tick lastHeard = platform::TickCount();
  while (port.IsOpen() && platform::KeepRunning()) {
    if (const auto byte = port.ReadByte(kReadWaitMs)) {
      if (auto frame = framer.Push(*byte)) {
        onFrame(std::move(*frame));
        lastHeard = platform::TickCount();
      }
    } else if (platform::TicksBetween(lastHeard, platform::TickCount()) >= silenceMs) {
      onSilence();
      lastHeard = platform::TickCount();
    }
  }
}

// The same for a polled instrument: it reads only while the poll event is set. A frame answers the poll, and so
// does a line that is no frame, which the framer gives as an empty one and which `onFrame` does not get.
template <typename Framer, typename OnFrame>
void FeedPolledFramer(const platform::SerialPort& port, Framer&& framer, OnFrame onFrame) {
  while (gWorkers.pollEvent.Wait()) {
    const auto byte = port.ReadByte();
    if (!byte) return;
    auto frame = framer.Push(*byte);
    if (!frame) continue;
    if (!frame->empty()) onFrame(std::move(*frame));
    gWorkers.pollEvent.Reset();
    gInstrumentLink.replyReceived = true;
  }
}

}  // namespace kuv

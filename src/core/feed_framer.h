// The one loop of every reader thread, with its variants for a reader that tells of silence and for a polled link.
#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/run_state.h"
#include "platform/clock.h"
#include "platform/serial_port.h"
#include "platform/thread.h"

namespace kuv {

// The gap that ends a burst of bytes. An instrument that sends a frame in a burst leaves a silence of about 39 ms
// before the next. A USB serial adapter with the common latency timer of 16 ms may deliver one frame in two chunks
// 16 ms apart, and frames no closer than 32 ms apart: the gap lies between, with room on both sides for a host that
// is slow to wake the reader.
inline constexpr int kBurstEndsMs = 24;

// A framer that is told when a burst of bytes ends takes each byte with its tick, and settles at the end.
template <typename Framer>
concept TakesBursts = requires(Framer framer, std::uint8_t byte, platform::Tick tick) {
  framer.Push(byte, tick);
  framer.EndBurst();
  { framer.HoldsBytes() } -> std::same_as<bool>;
  { framer.FirstHeldTick() } -> std::same_as<std::optional<platform::Tick>>;
};

// Hands a frame to `onFrame`. False when `onFrame` wants no more; one that returns nothing takes every frame.
template <typename OnFrame, typename Frame>
bool HandOn(OnFrame& onFrame, Frame frame) {
  if constexpr (std::is_void_v<std::invoke_result_t<OnFrame&, Frame>>) {
    onFrame(std::move(frame));
    return true;
  } else {
    return onFrame(std::move(frame));
  }
}

// Tells the logging window, which takes in the frames that came before the operator's command, which of them may be
// on their way: the tick of the oldest frame not handed over yet, 0 for none. A frame of a burst keeps the tick of its
// last byte, whenever the end of the burst settles it.
template <typename Framer, typename OnFrame>
void FeedBurstFramer(const platform::SerialPort& port, Framer& framer, OnFrame& onFrame) {
  std::atomic<platform::Tick>& onItsWay = gInstrumentLink.frameOnItsWay;
  const auto handOnEach = [&](auto& frames) {
    for (auto& frame : frames) {
      onItsWay = frame.tick;
      if (!HandOn(onFrame, std::move(frame))) return false;
    }
    return true;
  };
  bool goOn = true;
  while (goOn && port.IsOpen() && platform::KeepRunning()) {
    const auto byte = framer.HoldsBytes() ? port.ReadByte(kBurstEndsMs) : port.ReadByte();
    if (!byte && !(port.IsOpen() && platform::KeepRunning())) break;
    const platform::Tick tick = platform::TickCount();
    if (byte) onItsWay = framer.FirstHeldTick().value_or(tick);
    auto frames = byte ? framer.Push(*byte, tick) : framer.EndBurst();
    goOn = !frames || handOnEach(*frames);
    onItsWay = framer.FirstHeldTick().value_or(0);
  }
  onItsWay = 0;
}

// Pushes each byte of the port into the framer and hands on each frame that comes out, one by one from a framer that
// takes bursts. Returns when the port is closed, the thread is stopped, or `onFrame` returns false.
template <typename Framer, typename OnFrame>
void FeedFramer(const platform::SerialPort& port, Framer&& framer, OnFrame onFrame) {
  if constexpr (TakesBursts<std::remove_cvref_t<Framer>>) {
    FeedBurstFramer(port, framer, onFrame);
  } else {
    while (const auto byte = port.ReadByte()) {
      auto frame = framer.Push(*byte);
      if (frame && !HandOn(onFrame, std::move(*frame))) return;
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

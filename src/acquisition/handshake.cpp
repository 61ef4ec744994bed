/*
 * Sends a two-byte command to the instrument and reads its answer byte by byte.
 * SendInstrumentCommand repeats the pair while AwaitReply finds no answer, and AwaitReply measures
 * all its reads from one start tick, so noise can't lengthen the wait.
 */
#include "acquisition/handshake.h"

#include "core/run_state.h"
#include "core/services.h"

namespace kuv {
namespace {

constexpr int kAttempts = 3;
constexpr int kBetweenBytesMs = 40;
constexpr int kReplyWindowMs = 1000;

std::optional<std::uint8_t> AwaitReply() {
  const Tick start = platform::TickCount();
  bool armed = false;
  while (const auto byte = ReadInstrumentByteWithin(start, kReplyWindowMs)) {
    if (*byte == 'K' || *byte == 'V') {
      if (armed) return byte;
      armed = false;
    } else if (*byte == 'O') {
      // Other bytes leave this set, so an 'O', noise and then a 'K' still count as an answer.
      armed = true;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::uint8_t> ReadInstrumentByteWithin(Tick start, int windowMs) {
  constexpr int kSliceMs = 20;
  while (gPorts.instrument.IsOpen()) {
    const int left = windowMs - platform::TicksSince(start);
    if (left <= 0) break;
    const Tick before = platform::TickCount();
    // Short slices let the loop notice between reads that the port was closed.
    const int slice = std::min(left, kSliceMs);
    if (const auto byte = gPorts.instrument.ReadByte(slice)) return byte;
    // A clock that stood still while the port waited is one that only moves when waited on, as a test's does.
    if (platform::TickCount() == before) platform::CurrentClock().Wait(slice);
  }
  return std::nullopt;
}

bool SendInstrumentCommand(char first, char second) {
  // Purged once only, so a late answer to one attempt can still be taken by the next.
  gPorts.instrument.Purge();
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    gPorts.instrument.Write({&first, 1});
    DelayMs(kBetweenBytesMs);
    gPorts.instrument.Write({&second, 1});
    if (const auto reply = AwaitReply()) {
      gInstrumentLink.polled = *reply == 'K' || ModelIs(InstrumentType::JQ);  // the VKJQ never runs free
      return true;
    }
  }
  return false;
}

}  // namespace kuv

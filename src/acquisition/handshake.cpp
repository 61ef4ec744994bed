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
    if (armed && (*byte == 'K' || *byte == 'V')) return byte;
    armed = armed || *byte == 'O';
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::uint8_t> ReadInstrumentByteWithin(Tick start, int windowMs) {
  constexpr int kSliceMs = 20;
  while (gPorts.instrument.IsOpen()) {
    const int left = windowMs - platform::TicksSince(start);
    if (left <= 0) break;
    if (const auto byte = gPorts.instrument.ReadByte(std::min(left, kSliceMs))) return byte;
  }
  return std::nullopt;
}

bool SendInstrumentCommand(char first, char second) {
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

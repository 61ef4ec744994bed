// Asking an instrument whether it is there. These read the port themselves, so no reader may be running.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/clock.h"

namespace kuv {

// The second byte of a command. The first is the gain letter.
inline constexpr char kNormalMode = 'X';
inline constexpr char kWheelMode = 'W';

// Sends the two bytes and waits a second for "OK" (a polled link) or "OV" (a free-running one), three times over.
// Sets gInstrumentLink.polled by the answer; false when there was none.
bool SendInstrumentCommand(char first, char second);

// The next byte from the instrument port, or nothing when `windowMs` have passed since `start`.
std::optional<std::uint8_t> ReadInstrumentByteWithin(platform::Tick start, int windowMs);

}  // namespace kuv

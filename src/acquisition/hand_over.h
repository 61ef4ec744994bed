// How a reader thread hands its frames to the logging window.
#pragma once

#include <atomic>
#include <string>

#include "platform/clock.h"
#include "platform/message.h"

namespace kuv {

// No instrument's frame is longer. A sentence that would be is dropped.
inline constexpr std::size_t kLongestFrame = 127;

struct InstrumentFrame {
  std::string bytes;
  platform::Tick tick = 0;  // the one that its record gets
};

// The frame that is being handled. It travels with its message, and is put here just before the handler runs.
inline InstrumentFrame gInstrumentFrame;

// Tells the connection watch that the instrument is alive. For every good frame, handed over or not.
void NoteFrameHeard(platform::Tick tick);

// Counts a frame. True, and the count starts again, when it has reached or passed the limit.
bool CountFrame(std::atomic<int>& count, int limit);

// Sending waits for the handler; posting does not. Handing over is sending without the wait, for a reader that needs
// nothing of what the handler does: its frames keep their place among the sent ones, and a command takes them in.
void SendFrame(platform::MessageId id, InstrumentFrame frame);
void HandOverFrame(platform::MessageId id, InstrumentFrame frame);
void PostFrame(platform::MessageId id, InstrumentFrame frame);

}  // namespace kuv

/*
 * Resets the connection watch's state when a frame is heard, and passes frames to the logging
 * window as message payloads.
 */
#include "acquisition/hand_over.h"

#include "core/run_state.h"
#include "core/windows.h"

namespace kuv {

void NoteFrameHeard(Tick tick) {
  gInstrumentLink.heardTick = tick;
  gInstrumentLink.missCount = 0;
  gInstrumentLink.breakLogged = false;
  gInstrumentLink.breakStart = 0;
}

// With a limit of 3 the results run false, false, true; a limit of 1 or less gives true each time.
bool CountFrame(std::atomic<int>& count, int limit) {
  if (++count < limit) return false;
  count = 0;
  return true;
}

void SendFrame(platform::MessageId id, InstrumentFrame frame) {
  gAppWindows.logging.Send({.id = id, .payload = std::move(frame)});
}

void HandOverFrame(platform::MessageId id, InstrumentFrame frame) {
  gAppWindows.logging.SendWithoutWaiting({.id = id, .payload = std::move(frame)});
}

void PostFrame(platform::MessageId id, InstrumentFrame frame) {
  gAppWindows.logging.Post({.id = id, .payload = std::move(frame)});
}

}  // namespace kuv

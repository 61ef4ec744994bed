#include "acquisition/jqvq7/module.h"

#include "acquisition/hand_over.h"
#include "acquisition/handshake.h"
#include "acquisition/jqvq7/frame.h"
#include "acquisition/jqvq7/handler.h"
#include "acquisition/jqvq7/normalization.h"
#include "acquisition/nulling.h"
#include "core/feed_framer.h"
#include "core/windows.h"

namespace kuv {
namespace {

// The soft-marker key marks the frame as the instrument's trigger would.
InstrumentFrame Marked(std::string frame, Tick tick) {
  if (gTrigger.markerKeyDown) frame.front() = MarkedLetter(frame.front());
  return {std::move(frame), tick};
}

// Each poll lets one frame through, and a frame that the reader does not take still answers it. A reading's record
// carries the tick of its poll, when the instrument took it.
void JqVq7PolledReaderThread(const platform::SerialPort& port) {
  FeedPolledFramer(port, JqVq7Framer(kJqVq7Letters), [](std::string frame) {
    NoteFrameHeard(platform::TickCount());
    SendFrame(UM_JQVQ7_READING, Marked(std::move(frame), gLogging.lastReadingTick));
  });
}

// In Auto mode only every n-th frame is a reading.
void JqVq7FreeRunReaderThread(const platform::SerialPort& port) {
  InstrumentLink& link = gInstrumentLink;
  FeedFramer(port, JqVq7Framer(kJqVq7FreeRunLetters), [&](std::string frame) {
    if (frame.empty()) return;
    const Tick tick = platform::TickCount();
    NoteFrameHeard(tick);
    gLogging.lastReadingTick = tick;
    if (CountFrame(link.frameCount, link.framesPerMessage)) SendFrame(UM_JQVQ7_READING, Marked(std::move(frame), tick));
  });
}

// The wheel sends a frame at each step, and none is to wait for the last one's handler.
void JqVq7WheelReaderThread(const platform::SerialPort& port) {
  FeedFramer(port, JqVq7Framer(kJqVq7Letters), [](std::string frame) {
    const Tick tick = platform::TickCount();
    gLogging.lastReadingTick = tick;
    if (frame.empty()) return;
    NoteFrameHeard(tick);
    PostFrame(UM_JQVQ7_READING, Marked(std::move(frame), tick));
  });
}

bool ShakeHands() { return SendInstrumentCommand(gInstrumentLink.gainCode, kNormalMode); }

void ReplayJqVq7Line() {
  const JqVq7Setup setup = JqVq7SetupInForce();
  ReplayNulledLine(kJqVq7FreeRunLetters, [&setup](std::string_view record, const NullOffsets& offsets) {
    return RowsOfJqVq7(DecodeJqVq7Record(record, offsets, setup)).profile;
  });
}

void EndRun() {
  AbandonNulling();
  RestartNormalization();
}

}  // namespace

InstrumentModule JqVq7Module() {
  return {.checkLink = ShakeHands,
          .reader = gInstrumentLink.polled ? JqVq7PolledReaderThread : JqVq7FreeRunReaderThread,
          .wheelReader = JqVq7WheelReaderThread,
          .firstPhase = InstrumentPhase::NORMALIZATION,
          .replayLine = ReplayJqVq7Line,
          .abandon = EndRun};
}

}  // namespace kuv

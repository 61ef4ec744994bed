/*
 * Runs the reading loops for a polled link, a free-running one and wheel mode. A frame is noted as
 * heard, then marked and given to the logging window with its tick. The mark changes the letter
 * before the hand-over, so the record made from the frame carries it too.
 */
#include "acquisition/jqvq7/reader.h"

#include "acquisition/hand_over.h"
#include "acquisition/jqvq7/frame.h"
#include "core/feed_framer.h"
#include "core/windows.h"

namespace kuv {
namespace {

InstrumentFrame Marked(std::string frame, Tick tick) {
  if (gTrigger.markerKeyDown) frame.front() = MarkedLetter(frame.front());
  return {std::move(frame), tick};
}

}  // namespace

void JqVq7PolledReaderThread(const platform::SerialPort& port) {
  FeedPolledFramer(port, JqVq7Framer(kJqVq7Letters), [](std::string frame) {
    NoteFrameHeard(platform::TickCount());
    SendFrame(UM_JQVQ7_READING, Marked(std::move(frame), gLogging.lastReadingTick));
  });
}

void JqVq7FreeRunReaderThread(const platform::SerialPort& port) {
  InstrumentLink& link = gInstrumentLink;
  FeedFramer(port, JqVq7Framer(kJqVq7FreeRunLetters), [&](std::string frame) {
    // A frame with an unknown letter comes as an empty string, and Marked needs a first character.
    if (frame.empty()) return;
    const Tick tick = platform::TickCount();
    NoteFrameHeard(tick);
    gLogging.lastReadingTick = tick;
    if (CountFrame(link.frameCount, link.framesPerMessage)) SendFrame(UM_JQVQ7_READING, Marked(std::move(frame), tick));
  });
}

void JqVq7WheelReaderThread(const platform::SerialPort& port) {
  FeedFramer(port, JqVq7Framer(kJqVq7Letters), [](std::string frame) {
    const Tick tick = platform::TickCount();
    // Set before the check, so a frame with an unknown letter moves this tick too, though it isn't
    // noted as heard.
    gLogging.lastReadingTick = tick;
    if (frame.empty()) return;
    NoteFrameHeard(tick);
    PostFrame(UM_JQVQ7_READING, Marked(std::move(frame), tick));
  });
}

}  // namespace kuv

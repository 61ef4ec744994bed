/*
 * Frames the Q5's bytes on the reader thread and sends those that are due to the logging window.
 */
#include "acquisition/q5/reader.h"

#include "acquisition/hand_over.h"
#include "acquisition/q5/frame.h"
#include "core/feed_framer.h"
#include "core/windows.h"
#include "datafile/records.h"

namespace kuv {

void Q5ReaderThread(const platform::SerialPort& port) {
  InstrumentLink& link = gInstrumentLink;
  FeedFramer(port, Q5Framer(), [&](const std::string& frame) {
    const Tick tick = platform::TickCount();
    NoteFrameHeard(tick);
    gLogging.lastReadingTick = tick;
    // A frame that is not due ends here, after its tick has been noted, so skipped frames still
    // count as heard.
    if (!CountFrame(link.q5FrameCount, link.q5FramesPerMessage)) return;
    const char lead = gTrigger.markerKeyDown ? REC_MARKED_READING : REC_READING;
    SendFrame(UM_Q5_READING, {lead + frame, tick});
  });
}

}  // namespace kuv

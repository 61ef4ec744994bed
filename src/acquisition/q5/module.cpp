#include "acquisition/q5/module.h"

#include "acquisition/hand_over.h"
#include "acquisition/q5/frame.h"
#include "acquisition/q5/handler.h"
#include "core/feed_framer.h"
#include "core/plot_setup.h"
#include "core/windows.h"
#include "datafile/records.h"
#include "plots/line_replay.h"

namespace kuv {
namespace {

// The operator chooses how many frames make a reading. A reading's record carries the tick of its frame.
void Q5ReaderThread(const platform::SerialPort& port) {
  InstrumentLink& link = gInstrumentLink;
  FeedFramer(port, Q5Framer(), [&](const std::string& frame) {
    const Tick tick = platform::TickCount();
    NoteFrameHeard(tick);
    gLogging.lastReadingTick = tick;
    if (!CountFrame(link.q5FrameCount, link.q5FramesPerMessage)) return;
    const char lead = gTrigger.markerKeyDown ? REC_MARKED_READING : REC_READING;
    SendFrame(UM_Q5_READING, {lead + frame, tick});
  });
}

void ReplayQ5Line() {
  LineReplay::Walk({}, [](std::string_view record, LineReplay& replay) {
    if (record.front() != REC_READING && record.front() != REC_MARKED_READING) return;
    replay.AddReading(RowsOfQ5(DecodeQ5(record)).profile);
  });
}

}  // namespace

InstrumentModule Q5Module() { return {.reader = Q5ReaderThread, .replayLine = ReplayQ5Line}; }

}  // namespace kuv

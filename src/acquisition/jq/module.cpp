#include "acquisition/jq/module.h"

#include "acquisition/hand_over.h"
#include "acquisition/handshake.h"
#include "acquisition/jq/frame.h"
#include "acquisition/jq/handler.h"
#include "acquisition/nulling.h"
#include "core/feed_framer.h"
#include "core/windows.h"

namespace kuv {
namespace {

void HandOver(std::string frame, Tick tick) {
  NoteFrameHeard(tick);
  PostFrame(UM_JQ_READING, {std::move(frame), tick});
}

// Each poll lets one line through; a line that is no frame still answers it.
void JqPolledReaderThread(const platform::SerialPort& port) {
  FeedPolledFramer(port, JqFramer(), [](std::string frame) {
    const Tick tick = platform::TickCount();
    HandOver(std::move(frame), tick);
    gLogging.lastReadingTick = tick;
  });
}

void JqWheelReaderThread(const platform::SerialPort& port) {
  FeedFramer(port, JqFramer(), [](std::string frame) {
    const Tick tick = platform::TickCount();
    gLogging.lastReadingTick = tick;
    if (!frame.empty()) HandOver(std::move(frame), tick);
  });
}

bool ShakeHands() { return SendInstrumentCommand(gInstrumentLink.gainCode, kNormalMode); }

void ReplayJqLine() {
  ReplayNulledLine("TM", [](std::string_view record, const NullOffsets& offsets) {
    return RowsOfJq(DecodeJqRecord(record, offsets)).profile;
  });
}

}  // namespace

InstrumentModule JqModule() {
  return {.checkLink = ShakeHands,
          .reader = JqPolledReaderThread,
          .wheelReader = JqWheelReaderThread,
          .replayLine = ReplayJqLine,
          .abandon = AbandonNulling};
}

}  // namespace kuv

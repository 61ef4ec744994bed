/*
 * Runs the VKJQ framer on its port, for polled or wheel readings, and posts the frames without
 * waiting for the handler.
 */
#include "acquisition/jq/reader.h"

#include "acquisition/hand_over.h"
#include "acquisition/jq/frame.h"
#include "core/feed_framer.h"
#include "core/windows.h"

namespace kuv {
namespace {

void HandOver(std::string frame, Tick tick) {
  NoteFrameHeard(tick);
  PostFrame(UM_JQ_READING, {std::move(frame), tick});
}

}  // namespace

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
    // Set for an empty frame too: a line with a wrong letter still moves this tick, but is neither
    // noted as heard nor posted.
    gLogging.lastReadingTick = tick;
    if (!frame.empty()) HandOver(std::move(frame), tick);
  });
}

}  // namespace kuv

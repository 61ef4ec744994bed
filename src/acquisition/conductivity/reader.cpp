/*
 * Both threads run ReadFrames on their port and differ in the frame length and in how a frame
 * reaches the logging window.
 */
#include "acquisition/conductivity/reader.h"

#include "acquisition/conductivity/frame.h"
#include "acquisition/hand_over.h"
#include "core/feed_framer.h"
#include "core/windows.h"

namespace kuv {
namespace {

void ReadFrames(const platform::SerialPort& port, int frameLength, void (*handOver)(InstrumentFrame)) {
  FeedFramer(port, ConductivityFramer(frameLength), [handOver](std::string frame) {
    // Taken first, so that the later steps do not delay the stamp.
    const Tick tick = platform::TickCount();
    const bool due = CountFrame(gInstrumentLink.frameCount, gInstrumentLink.framesPerMessage);
    if (frame.empty()) return;
    // Noted for frames that are not due as well, so skipped ones still count as heard.
    NoteFrameHeard(tick);
    if (due) handOver({std::move(frame), tick});
  });
}

}  // namespace

void ConductivityReaderThread(const platform::SerialPort& port) {
  ReadFrames(port, gInstrumentLink.frameLength,
             [](InstrumentFrame frame) { SendFrame(UM_CONDUCTIVITY_READING, std::move(frame)); });
}

void ConductivityShortReaderThread(const platform::SerialPort& port) {
  ReadFrames(port, kFullFrameLength, [](InstrumentFrame frame) {
    // The port still delivers full lines, so they are framed at 12 characters and cut to 7 here,
    // which drops the second field.
    frame.bytes.resize(kShortFrameLength);
    PostFrame(UM_CONDUCTIVITY_READING, std::move(frame));
  });
}

}  // namespace kuv

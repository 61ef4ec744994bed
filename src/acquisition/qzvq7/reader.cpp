/*
 * Frames the port's bytes, thins the frames, adds the marker flags and hands over what is left.
 */
#include "acquisition/qzvq7/reader.h"

#include "acquisition/hand_over.h"
#include "acquisition/qzvq7/framer.h"
#include "core/feed_framer.h"
#include "core/windows.h"

namespace kuv {

void QzVq7ReaderThread(const platform::SerialPort& port) {
  InstrumentLink& link = gInstrumentLink;
  FeedFramer(port, QzVq7Framer(), [&](InstrumentFrame frame) {
    NoteFrameHeard(frame.tick);
    // Frames thinned out here have already been noted as heard, so thinning does not look like
    // silence.
    if (!CountFrame(link.frameCount, link.framesPerMessage)) return;
    if (link.markerOnInstrumentPort) link.markerLineStatus = port.ModemStatus();
    AddMarkerFlags(frame.bytes, link.markerLineStatus != 0, gTrigger.markerKeyDown);
    HandOverFrame(UM_QZVQ7_READING, std::move(frame));
  });
}

}  // namespace kuv

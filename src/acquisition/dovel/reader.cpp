/*
 * Runs the array's framer on its port and sends each group to the logging window with its tick.
 */
#include "acquisition/dovel/reader.h"

#include "acquisition/dovel/frame.h"
#include "acquisition/hand_over.h"
#include "core/feed_framer.h"
#include "core/windows.h"

namespace kuv {

void DovelReaderThread(const platform::SerialPort& port) {
  FeedFramer(port, DovelFramer(), [](std::string group) {
    const Tick tick = platform::TickCount();
    // Tested before the move below gives `group` away.
    if (IsDovelFrame(group)) NoteFrameHeard(tick);
    SendFrame(UM_DOVEL_READING, {std::move(group), tick});
  });
}

}  // namespace kuv

/*
 * Frames the bytes of the GPS port into lines and sends each to the logging window, moved into the
 * message's payload.
 */
#include "positioning/gps_reader.h"

#include "core/feed_framer.h"
#include "core/windows.h"
#include "positioning/gps_line.h"

namespace kuv {

void GpsReaderThread(const platform::SerialPort& port) {
  FeedFramer(port, GpsLineFramer(platform::TickCount), [](GpsLine line) {
    gAppWindows.logging.SendWithoutWaiting({.id = UM_GPS_SENTENCE, .payload = std::move(line)});
  });
}

}  // namespace kuv

// The threads that read a conductivity meter's port. They frame the bytes, stamp each frame and hand it to the
// logging window, and share nothing with it but atomics.
#pragma once

#include "platform/serial_port.h"

namespace kuv {

// Only every n-th frame is handed over. A foreign line has taken the time of a frame, so it counts towards the next
// reading without ever being one.
void ConductivityReaderThread(const platform::SerialPort& port);

// Lets any meter with two fields stand in for a VKQZ with one.
void ConductivityShortReaderThread(const platform::SerialPort& port);

}  // namespace kuv

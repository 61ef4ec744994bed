// The thread that reads the Q5's port. It frames the bytes, stamps each frame and hands it to the logging window,
// and shares nothing with it but atomics.
#pragma once

#include "platform/serial_port.h"

namespace kuv {

// The operator chooses how many frames make a reading. A reading's record carries the tick of its frame, and its
// lead tells whether the soft-marker key was held.
void Q5ReaderThread(const platform::SerialPort& port);

}  // namespace kuv

// The threads that read the VKJQ's port. They frame the bytes, stamp each frame and hand it to the logging window,
// and share nothing with it but atomics.
#pragma once

#include "platform/serial_port.h"

namespace kuv {

// Each poll lets one line through; a line that is no frame still answers it.
void JqPolledReaderThread(const platform::SerialPort& port);

void JqWheelReaderThread(const platform::SerialPort& port);

}  // namespace kuv

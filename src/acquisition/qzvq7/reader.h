// The thread that reads the VKQZ-VQ7's port. It frames the bytes, stamps each frame and hands it to the logging
// window, and shares nothing with it but atomics.
#pragma once

#include "platform/serial_port.h"

namespace kuv {

// Only every n-th frame is handed over, with the external marker's line and the soft-marker key in its mode byte.
// A marker on the instrument's own port is read here, as each frame is handed over.
void QzVq7ReaderThread(const platform::SerialPort& port);

}  // namespace kuv

// The threads that read the VKJQ-VQ7's port. They frame the bytes, stamp each frame and hand it to the logging
// window, and share nothing with it but atomics. A frame taken while the soft-marker key is held is marked as the
// instrument's trigger would mark it.
#pragma once

#include "platform/serial_port.h"

namespace kuv {

// Each poll lets one frame through, and a frame that the reader does not take still answers it. A reading's record
// carries the tick of its poll, when the instrument took it.
void JqVq7PolledReaderThread(const platform::SerialPort& port);

// In Auto mode only every n-th frame is a reading.
void JqVq7FreeRunReaderThread(const platform::SerialPort& port);

// The wheel sends a frame at each step, and none is to wait for the last one's handler.
void JqVq7WheelReaderThread(const platform::SerialPort& port);

}  // namespace kuv

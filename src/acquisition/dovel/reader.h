// The thread that reads the Dovel array's port. It frames the bytes, stamps each group and hands it to the logging
// window, and shares nothing with it but atomics.
#pragma once

#include "platform/serial_port.h"

namespace kuv {

// Every group is handed over, a broken one too, to be recorded raw; only a whole frame tells the connection watch
// that the array is alive.
void DovelReaderThread(const platform::SerialPort& port);

}  // namespace kuv

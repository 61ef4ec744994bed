// The thread that reads a GPS receiver for a logging run, with input types GGA/GSA to RTS pGGA.
#pragma once

#include "platform/serial_port.h"

namespace kuv {

// Hands each line to the logging window, as UM_GPS_SENTENCE with a GpsLine, and waits for it to be checked.
// Returns when the port is closed.
void GpsReaderThread(const platform::SerialPort& port);

}  // namespace kuv

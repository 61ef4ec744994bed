// The thread that reads the JWX's port. It frames the sentences, stamps each one and hands it to the logging window,
// and shares nothing with it but atomics.
#pragma once

#include "platform/serial_port.h"

namespace kuv {

// While logging, each tick of the timer asks for one sentence. Otherwise every sentence is wanted.
void JwxReaderThread(const platform::SerialPort& port);

}  // namespace kuv

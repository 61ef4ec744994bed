// The threads that give the gradiometer's sentences to the logging window: the reader of its port, or a simulator in
// its place. They stamp each sentence, and share nothing with the window but atomics.
#pragma once

#include "platform/serial_port.h"

namespace kuv {

void WjkReaderThread(const platform::SerialPort& port);

// Takes the reader's place, and ends as a reader does.
void WjkSimulatorThread(const platform::SerialPort& port);

}  // namespace kuv

#pragma once

namespace kuv {

// Turns gInstrumentFrame into a reading: recorded, shown, and echoed to the data-output port.
void LoggingOnQzVq7Reading();

void DropQzVq7Average();

}  // namespace kuv

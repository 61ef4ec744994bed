#pragma once

namespace kuv {

// Turns gInstrumentFrame into a reading: recorded and shown.
void LoggingOnWjkReading();

}  // namespace kuv

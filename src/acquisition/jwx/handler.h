#pragma once

namespace kuv {

// Turns gInstrumentFrame into a reading: marked, recorded and shown.
void LoggingOnJwxReading();

}  // namespace kuv

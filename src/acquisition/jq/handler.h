#pragma once

namespace kuv {

// Turns gInstrumentFrame into a reading of a nulling run, or a reading that is recorded and shown.
void LoggingOnJqReading();

}  // namespace kuv

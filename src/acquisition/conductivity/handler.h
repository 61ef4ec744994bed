#pragma once

namespace kuv {

// Turns gInstrumentFrame into a reading: recorded and shown.
void LoggingOnConductivityReading();

void DropConductivityAverage();

}  // namespace kuv

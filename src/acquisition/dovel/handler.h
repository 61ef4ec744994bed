#pragma once

namespace kuv {

// Turns gInstrumentFrame into the reading of one channel. A broken group is recorded raw, and never shown.
void LoggingOnDovelReading();

// Red in place of the value of each channel that has a sensor.
void ShowDovelBreak();

}  // namespace kuv

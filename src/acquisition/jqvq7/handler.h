#pragma once

namespace kuv {

// Turns gInstrumentFrame into a sample of the normalization, a reading of a nulling run, or a reading that is
// recorded and shown.
void LoggingOnJqVq7Reading();

}  // namespace kuv

#pragma once

#include "acquisition/jqvq7/decoder.h"
#include "plots/scaling.h"

namespace kuv {

// Turns gInstrumentFrame into a sample of the normalization, a reading of a nulling run, or a reading that is
// recorded and shown.
void LoggingOnJqVq7Reading();

// Where a reading is drawn, as it comes and when its line is redrawn from the data file.
ScreenRows RowsOfJqVq7(const JqVq7Values& values);

}  // namespace kuv

#pragma once

#include "acquisition/jq/frame.h"
#include "plots/scaling.h"

namespace kuv {

// Turns gInstrumentFrame into a reading of a nulling run, or a reading that is recorded and shown.
void LoggingOnJqReading();

// Where a reading is drawn, as it comes and when its line is redrawn from the data file.
ScreenRows RowsOfJq(const JqValues& values);

}  // namespace kuv

#pragma once

#include "acquisition/q5/frame.h"
#include "plots/scaling.h"

namespace kuv {

// Shows gInstrumentFrame, and while logging records it.
void LoggingOnQ5Reading();

// Where a reading is drawn, as it comes and when its line is redrawn from the data file.
ScreenRows RowsOfQ5(const Q5Values& values);

}  // namespace kuv

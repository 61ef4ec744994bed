#pragma once

namespace kuv {

// Shows gInstrumentFrame, and while logging records it.
void LoggingOnQ5Reading();

}  // namespace kuv

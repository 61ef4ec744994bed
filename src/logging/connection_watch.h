// The work of the one timer: polling the instruments that want it, and watching every link for silence.
//
// A short silence is a break: it is recorded and shown, and recording goes on when frames return. A long one
// ends the run, so that nobody walks on with a dead instrument.
#pragma once

namespace kuv {

void LoggingOnTimer();

}  // namespace kuv

// The commands that move the logging screen between its three states:
//
//   LOG_MONITOR --File--> LOG_STANDBY <--Go, Pause--> LOG_LOGGING
#pragma once

#include "logging/command_frame.h"

namespace kuv {

Afterwards FileCommand();
void GoCommand();
void PauseCommand();
Afterwards ExitCommand();

// A record was lost. The screen must not go on saying "Logging".
void LoggingOnDataFileError();

}  // namespace kuv

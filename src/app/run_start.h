#pragma once

namespace kuv {

// From the main menu to the logging screen in LOG_MONITOR. A start that is refused or fails tells the operator
// why, and leaves no port open.
void StartLogging();

}  // namespace kuv

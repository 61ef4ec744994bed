#pragma once

namespace kuv {

// Runs the program that gBuildOptions describes. The exit code is 0, or: -1 when another copy runs, 1 or 2 when
// the main window's or another class cannot be registered, 16 when there is no main window.
int RunProgram();

}  // namespace kuv

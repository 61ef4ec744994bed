// The window in which the operator chooses how the map marks the current position, the track and the external
// positions, and in which colours, with a preview of a map drawn so.
//
// Styles are edited on a copy, and only OK stores them. A colour applies at once, so that the preview shows it,
// and Cancel puts it back. Whichever way the window closes, the screen that it covered comes back, and the map
// follows the positions again.
#pragma once

#include <string_view>

#include "logging/command_frame.h"

namespace kuv {

inline constexpr std::string_view kDisplayMapOptionsClass = "DisplayMapOptionsWnd";

bool RegisterDisplayMapOptionsClass();

// Over the main menu, and over the logging screen.
void OpenMapOptions();
Afterwards MapOptionsCommand();

}  // namespace kuv

// The window in which the operator chooses the profile's curves, their widths and their colours.
//
// It edits a copy, so only OK changes a setting, however else the window comes to its end.
#pragma once

#include <string_view>

#include "logging/command_frame.h"

namespace kuv {

inline constexpr std::string_view kDisplayOptionsClass = "DisplayOptionsWnd";

bool RegisterDisplayOptionsClass();

// Over the main menu, and over the logging screen.
void OpenProfileOptions();
Afterwards ProfileOptionsCommand();

}  // namespace kuv

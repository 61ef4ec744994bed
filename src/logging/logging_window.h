// The hub of a logging run: every reading, position, key and timer tick comes to this window.
#pragma once

#include <string_view>

namespace kuv {

inline constexpr std::string_view kLoggingClass = "LoggingWnd";

// With the classes of its plot windows.
bool RegisterLoggingClasses();

}  // namespace kuv

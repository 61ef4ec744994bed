// The main window. Creating it sets up the whole program: screen model, settings, drawing kit, other windows.
#pragma once

#include <string_view>

namespace kuv {

inline constexpr std::string_view kMainClass = "MainWnd";

bool RegisterMainClass();

}  // namespace kuv

#pragma once

#include <optional>

#include "logging/log_command.h"

namespace kuv {

// Shows the popup menu for the state and the model. One that is dismissed gives LOGCMD_HIDE_MENU.
LogCommand ChooseFromMenu();

// The command of a menu item; none for an id that the menu's table lacks.
std::optional<LogCommand> CommandOfMenuItem(int id);

}  // namespace kuv

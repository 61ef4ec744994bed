#pragma once

#include "logging/log_command.h"

namespace kuv {

// Shows the popup menu for the state and the model. One that is dismissed gives LOGCMD_HIDE_MENU.
LogCommand ChooseFromMenu();

}  // namespace kuv

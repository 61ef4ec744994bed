// The start screen's nine buttons, their keys and their commands.
#pragma once

#include "platform/window.h"

namespace kuv {

void CreateMenuButtons(const platform::Window& parent);

// Runs the command of a button or a key.
void MainOnCommand(const platform::Message& message);

}  // namespace kuv

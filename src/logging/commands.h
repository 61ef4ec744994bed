#pragma once

#include "platform/message.h"

namespace kuv {

// Runs the command of a button or a key.
void LoggingOnCommand(const platform::Message& message);

}  // namespace kuv

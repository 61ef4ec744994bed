// The keys of the logging screen. While logging they only pause or mark.
#pragma once

#include "logging/log_command.h"
#include "platform/message.h"

namespace kuv {

// A marker key sets its marker here.
LogCommand CommandOfKey(int key);

// Ends a soft marker.
void LoggingOnKeyUp(const platform::Message& message);

}  // namespace kuv

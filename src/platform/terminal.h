// Opening and setting up a terminal device. Private to the platform layer.
#pragma once

#include <string>

#include "platform/descriptor.h"
#include "platform/serial_port.h"

namespace kuv::platform {

// Gives a non-blocking, raw, exclusive descriptor; or an empty one, with the reason in errno.
Descriptor OpenTerminal(const std::string& path, const PortSettings& settings);

// Closing a terminal waits up to half a minute for output that a stalled peer won't take, unless it is dropped.
void DropUnsentOutput(int fd);

unsigned ReadModemLines(int fd);

}  // namespace kuv::platform

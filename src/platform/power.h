// What the device has left to give.
#pragma once

#include <cstdint>

namespace kuv::platform {

// 0 to 100. A host without a battery never runs down.
int BatteryPercent();

// Bytes of physical memory that can be had without swapping.
std::int64_t FreeMemory();

// Tells the desktop's screen saver, if there is one, that the device is in use. Any thread may call it.
void ResetIdleTimer();

}  // namespace kuv::platform

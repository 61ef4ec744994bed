// The GPS monitor: the lines that the receiver sends, as they come, and one line that the operator sends to it.
//
// It lies over the main menu for the life of the program and is shown by the menu's command. While it is shown
// its feed has the GPS port; leaving the monitor closes the port and ends the feed.
#pragma once

#include <string_view>

#include "platform/serial_port.h"

namespace kuv {

inline constexpr std::string_view kMonitorGpsClass = "MonitorGPSWnd";

bool RegisterMonitorGpsClass();

// On the port that the menu has opened, or without a feed when there is none.
void OpenGpsMonitor(const platform::SerialPort& port);

}  // namespace kuv

// The geometry of the logging screen, which is fixed when its window is created.
#pragma once

#include "platform/window.h"

namespace kuv {

// The plots, the buttons and the status panel's fields, from the screen metrics and the drawing kit.
void LayoutLoggingScreen();

// That layout, and the windows and buttons in it.
void LoggingOnCreate(platform::Window window);

// At the start of a run: the channel count, the bar slots and the magnetometer's rows, which follow settings.
void LayoutChannelFields();

}  // namespace kuv

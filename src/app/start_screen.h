// What surrounds the main menu: its two arcs, the pictures and the version line.
#pragma once

#include <string_view>

#include "platform/window.h"

namespace kuv {

void MainOnPaint(platform::Window window);

// Ticks are recorded as signed numbers, which run out after 24 days. The program stops at 20, between surveys:
// NoteUptime has the first paint do so, and StopWhenUpTooLong does it now.
void NoteUptime();
void StopWhenUpTooLong();

}  // namespace kuv

// The one message loop, which the program, every dialog and every menu run.
//
// Qt only gathers input and shows pixels. No handler of the program ever runs inside one of Qt's, so a handler
// may open a dialog or destroy the button that was pressed.
#pragma once

#include <functional>

#include "platform/window.h"

namespace kuv::platform {

// Has every wait of the layer on the screen's thread first show what was drawn. Once the screen exists.
void ShowDrawingBeforeWaits();

// Returns as soon as `finished` holds, before any further message.
void ServeMessagesUntil(const std::function<bool()>& finished);

void StartTimer(const Window& window, int id, int periodMs);
void StopTimer(const Window& window, int id);

}  // namespace kuv::platform

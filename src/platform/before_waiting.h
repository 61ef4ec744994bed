// What the user-interface thread has drawn is on the display before that thread waits. Private to the platform
// layer.
//
// The display gets new pixels only when the message loop comes round, and a thread that waits does not come
// round: without this, a notice drawn before a handshake or a delay would appear only after it, over values
// that are no longer true. So every call of the layer that may hold up its caller calls this first.
#pragma once

namespace kuv::platform {

// On the user-interface thread: hands every pixel that has been drawn and not yet shown to the display, and
// returns once the display has it. On any other thread it does nothing.
void BeforeWaiting();

}  // namespace kuv::platform

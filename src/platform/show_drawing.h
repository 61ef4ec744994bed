// What the user-interface thread has drawn is on the display before that thread waits.
//
// The display gets new pixels only when the message loop comes round, and a thread that waits does not come
// round: without this, a notice drawn before a handshake or a delay would appear only after it, over values
// that are no longer true. So every call of the layer that may hold up its caller calls ShowDrawingNow first.
// How the pixels reach the display is the message loop's business, which installs the step; the calls that wait
// know nothing of it.
#pragma once

namespace kuv::platform {

// On the user-interface thread: hands every pixel that has been drawn and not yet shown to the display, and
// returns once the display has it. Work that holds the thread up without waiting, such as a long redraw, calls it
// too. On any other thread, and before the message loop has installed its step, it does nothing.
void ShowDrawingNow();

// For the message loop. The step runs on whichever thread calls ShowDrawingNow, and tells the threads apart itself.
void InstallShowDrawing(void (*step)());

}  // namespace kuv::platform

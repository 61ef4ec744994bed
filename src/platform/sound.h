#pragma once

namespace kuv::platform {

// BEEP is the ordinary signal: a reading taken, a redraw done, a calibration's verdict. WARNING asks the operator
// to act. They sound as the desktop's error and warning events.
enum class Sound { WARNING, BEEP };

// Returns at once. Beeps are played one after another, so three are heard as three.
void Beep(Sound sound, int count = 1);

}  // namespace kuv::platform

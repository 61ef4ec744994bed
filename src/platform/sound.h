#pragma once

namespace kuv::platform {

enum class Sound { WARNING, ERROR };

// Returns at once. Beeps are played one after another, so three are heard as three.
void Beep(Sound sound, int count = 1);

}  // namespace kuv::platform

// The commands that set the ranges of the profile, the bars and the speed bar.
#pragma once

#include "logging/command_frame.h"

namespace kuv {

Afterwards ScaleProfileCommand();
Afterwards SpeedScaleCommand();

}  // namespace kuv

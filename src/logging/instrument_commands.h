// The commands that act on the instrument.
#pragma once

#include "logging/command_frame.h"

namespace kuv {

Afterwards CalibrateCommand();
Afterwards RemoveCalibrationCommand();
Afterwards NullCommand();
Afterwards GainHighCommand();
Afterwards GainLowCommand();

}  // namespace kuv

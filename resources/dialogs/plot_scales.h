// The dialogs that set the ranges of the profile, the bars and the speed bar.
#pragma once

#include "platform/dialog.h"

namespace kuv::resources {

enum : int {
  IDC_DISPLAY_MIN = 783,
  IDC_DISPLAY_MAX = 784,
  IDC_INPHASE_MIN = 789,
  IDC_INPHASE_MAX = 790,
  IDC_SPEED_MAX = 903,
};

platform::DialogTemplate GetNewProfileScale();
platform::DialogTemplate GetNewProfileScaleZJ();  // with the conductivity meters' second range
platform::DialogTemplate GetNewSpeedScale();

}  // namespace kuv::resources

// The dialog that describes the equipment: whether the instrument is used, its model or sensors, and where the
// GPS antenna and, for the magnetometer, each sensor lies.
#pragma once

#include "platform/dialog.h"

namespace kuv::resources {

enum : int {
  IDC_INSTRUMENT_NAME = 820,
  IDC_MODEL_LABEL = 821,
  IDC_SIZE_LABEL = 822,
  IDC_INSTRUMENT_ENABLED = 830,
  IDC_MODEL = 831,  // or the number of sensors
  IDC_SIZE = 832,   // the sensor size, or the Q5's decimation
  IDC_GPS_OFFSET_X = 833,
  IDC_GPS_OFFSET_Y = 834,
  IDC_FIRST_SENSOR_OFFSET = 835,  // and one for each further sensor
  IDC_CHD_FACTOR = 990,
};

platform::DialogTemplate GetSystemSetup();     // the VKJQ-VQ7
platform::DialogTemplate GetSystemSetupKRV();  // its edition with the ChD factor
platform::DialogTemplate GetSystemSetupJQ();
platform::DialogTemplate GetSystemSetupJWXV();  // with the offsets of the sensors
platform::DialogTemplate GetSystemSetupJWXH();
platform::DialogTemplate GetSystemSetupZJV();  // with a model or a number of sensors
platform::DialogTemplate GetSystemSetupZJ();
platform::DialogTemplate GetSystemSetupQZV();  // with neither
platform::DialogTemplate GetSystemSetupQZ();

}  // namespace kuv::resources

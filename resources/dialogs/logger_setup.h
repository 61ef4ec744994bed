// The dialog that sets how the handheld works with the instrument and the operator: ports, units, keys, sound,
// and for the VKQZ-VQ7 the line that echoes each reading.
#pragma once

#include "platform/dialog.h"

namespace kuv::resources {

enum : int {
  IDC_RESET = 800,
  IDC_PORT_LABEL = 801,
  IDC_JWX_BAUD = 799,
  IDC_INSTRUMENT_PORT = 810,
  IDC_UNITS = 811,
  IDC_SPEED_UNITS = 812,
  IDC_AUDIO = 813,
  IDC_PAUSE_KEY = 814,
  IDC_MARKER_PORT = 816,
  IDC_SOFT_MARKER = 817,
  IDC_SOFT_KEYBOARD = 818,
  IDC_DATA_OUTPUT = 950,
  IDC_TAG_DATA = 951,
  IDC_OUT_PORT = 952,
  IDC_OUT_BAUD = 953,
  IDC_OUT_PARITY = 954,
  IDC_OUT_DATA_BITS = 955,
  IDC_OUT_STOP_BITS = 956,
  IDC_COORDINATE_DISPLAY = 958,
};

platform::DialogTemplate GetLoggerSetupV();
platform::DialogTemplate GetLoggerSetup();
platform::DialogTemplate GetLoggerSetupJWXV();  // with the magnetometer's baud rate
platform::DialogTemplate GetLoggerSetupJWXH();
platform::DialogTemplate GetLoggerSetupQZVQ7ExtV();  // with the marker and the data-output ports
platform::DialogTemplate GetLoggerSetupQZVQ7Ext();

}  // namespace kuv::resources

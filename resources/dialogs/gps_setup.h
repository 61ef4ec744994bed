// The dialogs of the GPS input: its port and sentences, and the mask by which the GPS light turns red. The mask
// is also a dialog of its own, for a logging run.
#pragma once

#include "platform/dialog.h"

namespace kuv::resources {

enum : int {
  IDC_RTS_UNITS_LABEL = 709,
  IDC_GPS_ENABLED = 719,
  IDC_GPS_INPUT = 720,
  IDC_GPS_PORT = 721,
  IDC_GPS_BAUD = 722,
  IDC_GPS_PARITY = 723,
  IDC_GPS_DATA_BITS = 724,
  IDC_GPS_STOP_BITS = 725,
  IDC_GPS_DISPLAY_RATE = 730,
  IDC_RTS_UNITS = 731,
  IDC_WARNING_LABEL = 920,
  IDC_QUALITY_LABEL = 921,
  IDC_DOP_LABEL = 922,
  IDC_SATELLITES_LABEL = 923,
  IDC_WARNING = 924,
  IDC_MIN_QUALITY = 925,
  IDC_MAX_DOP = 926,
  IDC_MIN_SATELLITES = 927,
  IDC_QUALITY_MATCH = 933,
};

platform::DialogTemplate GetGPSPortSetupV();
platform::DialogTemplate GetGPSPortSetup();
platform::DialogTemplate GetGpsWarningMask();  // in either orientation

}  // namespace kuv::resources

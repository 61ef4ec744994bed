// The dialog in which the operator writes a line for the GPS receiver.
#pragma once

#include "platform/dialog.h"

namespace kuv::resources {

enum : int { IDC_GPS_MESSAGE_TEXT = 856 };

platform::DialogTemplate GetGPSMessage();

}  // namespace kuv::resources

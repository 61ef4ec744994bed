#include "resources/dialogs/gps_message.h"

#include "resources/dialogs/rows.h"

namespace kuv::resources {

using platform::RectAt;

DialogTemplate GetGPSMessage() {
  return {"GPS Message",
          {130, 40},
          Join({Edit(IDC_GPS_MESSAGE_TEXT, RectAt(5, 20, 120, 12)),
                Label(855, RectAt(5, 6, 120, 9), "Enter GPS message to be send")})};
}

}  // namespace kuv::resources

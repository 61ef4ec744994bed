// The dialog that sets how a survey is walked: the mode and its rate, the coils, and the numbering of lines and
// stations. Each family of models has its own rows.
#pragma once

#include "platform/dialog.h"

namespace kuv::resources {

enum : int {
  IDC_MODE_LABEL = 600,
  IDC_RATE_LABEL = 601,
  IDC_INCREMENT_LABEL = 609,
  IDC_MODE = 620,
  IDC_RATE = 621,  // readings per second, or samples per reading in Manual mode
  IDC_COMPONENT = 622,
  IDC_DIPOLE = 623,
  IDC_SURVEY_LINE = 624,
  IDC_LINE_INCREMENT = 625,
  IDC_SEQUENCE = 626,
  IDC_DIRECTION = 627,
  IDC_START_STATION = 628,
  IDC_STATION_INCREMENT = 629,
};

platform::DialogTemplate GetSurveySetupZJV();  // with the component, for the VKZJ and the VKQZ
platform::DialogTemplate GetSurveySetupZJH();
platform::DialogTemplate GetSurveySetupQZBV();  // with the dipole alone
platform::DialogTemplate GetSurveySetupQZBH();
platform::DialogTemplate GetSurveySetupQZD();  // with the component alone, in either orientation
platform::DialogTemplate GetSurveySetupJQV();  // without the coils
platform::DialogTemplate GetSurveySetupJQH();
platform::DialogTemplate GetSurveySetupDTQ();  // without a mode, in either orientation

}  // namespace kuv::resources

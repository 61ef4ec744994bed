// The dialogs that begin a line or a station, and that take a comment.
#pragma once

#include "platform/dialog.h"

namespace kuv::resources {

enum : int {
  IDC_CURRENT_LINE = 651,
  IDC_LAST_STATION = 653,
  IDC_NEW_LINE = 674,
  IDC_LINE_INCREMENT = 675,
  IDC_LINE_SEQUENCE = 676,
  IDC_LINE_DIRECTION = 677,
  IDC_START_STATION = 678,
  IDC_STATION_INCREMENT = 679,

  IDC_FIRST_STATION = 863,
  IDC_STATION_NOW = 864,
  IDC_NEW_STATION = 865,

  IDC_COMMENT = 854,
};

// Rows one below the other, for a portrait screen, and in two columns, for a landscape one.
platform::DialogTemplate GetNewLine();
platform::DialogTemplate GetNewLineHor();

platform::DialogTemplate GetNewStation();
platform::DialogTemplate GetComment();

}  // namespace kuv::resources

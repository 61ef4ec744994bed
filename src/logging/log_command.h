// What every button, key and menu item of the logging screen comes down to.
#pragma once

namespace kuv {

enum LogCommand : int {
  LOGCMD_NONE = -99,

  // The four buttons.
  LOGCMD_PRIMARY = 0,    // File, Go or Pause
  LOGCMD_SECONDARY = 1,  // Map Scale or Null while monitoring, QLine in stand-by
  LOGCMD_EXIT = 2,
  LOGCMD_MENU = 3,

  LOGCMD_PRESS_FOCUSED = 13,
  LOGCMD_FOCUS_NEXT = 15,
  LOGCMD_FOCUS_PREV = 16,

  LOGCMD_NEW_LINE = 101,
  LOGCMD_NEW_STATION,
  LOGCMD_COMMENT,
  LOGCMD_SCALE_MAP,
  LOGCMD_SCALE_PROFILE,
  LOGCMD_MAP_OPTIONS,
  LOGCMD_PROFILE_OPTIONS,
  LOGCMD_TOGGLE_VIEW,
  LOGCMD_NULL,
  LOGCMD_EXTERNAL_FILE,
  LOGCMD_ASCII_FILE,
  LOGCMD_HIDE_MENU,
  LOGCMD_SPEED_SCALE,
  LOGCMD_GAIN_HIGH,
  LOGCMD_GAIN_LOW,
  LOGCMD_GPS_WARNING,
  LOGCMD_COORDINATES,
  LOGCMD_CALIBRATE = 126,
  LOGCMD_REMOVE_CALIBRATION,
};

}  // namespace kuv

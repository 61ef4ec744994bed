// The popup menu of the logging screen.
#pragma once

#include <vector>

#include "platform/dialog.h"

namespace kuv::resources {

enum MenuId : int {
  IDM_NEW_LINE = 42,
  IDM_NEW_STATION = 43,
  IDM_COMMENT = 44,
  IDM_SCALE_MAP = 45,
  IDM_SCALE_PROFILE = 46,
  IDM_TOGGLE_VIEW = 49,
  IDM_EXTERNAL_FILE = 53,
  IDM_ASCII_FILE = 54,
  IDM_HIDE_MENU = 56,
  IDM_MAP_OPTIONS = 57,
  IDM_PROFILE_OPTIONS = 58,
  IDM_SPEED_SCALE = 60,
  IDM_GAIN_HIGH = 61,
  IDM_GAIN_LOW = 62,
  IDM_GPS_WARNING = 63,
  IDM_COORDINATES = 64,
  IDM_CALIBRATE = 116,
  IDM_REMOVE_CALIBRATION = 117,
};

// Where the external positions on the map came from.
enum class Loaded { NOTHING, DATA_FILE, ASCII_FILE };

struct MenuChoice {
  bool fileOpen = false;
  bool gain = false;
  bool calibration = false;
  Loaded loaded = Loaded::NOTHING;
};

std::vector<platform::MenuItem> LoggingMenu(const MenuChoice& choice);

}  // namespace kuv::resources

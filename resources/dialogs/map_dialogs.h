// The dialogs of the map: its scale, the coordinates shown beside it, and how a file of coordinates is read.
#pragma once

#include "platform/dialog.h"

namespace kuv::resources {

enum : int {
  IDC_MAP_SCALE = 849,
  IDC_GRID_INTERVAL = 850,
  IDC_SCALE_UNIT = 851,
  IDC_INTERVAL_UNIT = 852,

  IDC_COORDINATES = 961,

  IDC_EASTING_LABEL = 881,
  IDC_NORTHING_LABEL = 882,
  IDC_ASCII_COORDINATES = 888,
  IDC_ASCII_EAST_COLUMN = 889,
  IDC_ASCII_NORTH_COLUMN = 890,
  IDC_ASCII_DELIMITER = 891,
};

platform::DialogTemplate GetNewMapScale();
platform::DialogTemplate GetCoordinatesDisplay();
platform::DialogTemplate GetAsciiFileSetup();

}  // namespace kuv::resources

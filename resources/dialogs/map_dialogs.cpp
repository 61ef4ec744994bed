#include "resources/dialogs/map_dialogs.h"

#include "resources/dialogs/rows.h"

namespace kuv::resources {

using platform::RectAt;

DialogTemplate GetNewMapScale() {
  return {"Enter Map Scale",
          {120, 40},
          Join({Rows({10, 7, 46, 30, 13, 12},
                     {EditRow(847, "Map Scale:", IDC_MAP_SCALE), EditRow(848, "Grid Interval:", IDC_GRID_INTERVAL)}),
                Label(IDC_SCALE_UNIT, RectAt(87, 9, 28, 10)), Label(IDC_INTERVAL_UNIT, RectAt(87, 22, 28, 10))})};
}

DialogTemplate GetCoordinatesDisplay() {
  return {"Display Coordinates",
          {110, 60},
          Join({Rows({6, 8, 40, 58, 11, 12}, {ListRow(960, "Coordinates", IDC_COORDINATES)}),
                Note(962, RectAt(6, 30, 98, 9),
                     {"This setting affects only type", "of coordinates displayed", "during data collection"})})};
}

DialogTemplate GetAsciiFileSetup() {
  return {"ASCII File Parameters",
          {120, 84},
          Join({Rows({10, 7, 41, 59, 11}, {ListRow(880, "Coordinates", IDC_ASCII_COORDINATES),
                                           ListRow(IDC_EASTING_LABEL, "Longitude", IDC_ASCII_EAST_COLUMN),
                                           ListRow(IDC_NORTHING_LABEL, "Latitude", IDC_ASCII_NORTH_COLUMN),
                                           ListRow(883, "Delimiter", IDC_ASCII_DELIMITER)}),
                Note(885, RectAt(5, 56, 110, 8),
                     {"Assumed that file contains", "Lon/Lat (ddd.dddddd) or UTM", "coordinates in WGS1984 datum"})})};
}

}  // namespace kuv::resources

// WGS84 latitude and longitude to UTM, by the series of the Defense Mapping Agency's Technical Manual 8358.2.
#pragma once

#include "positioning/ground.h"

namespace kuv {

struct Geodetic {
  double latitude = 0;   // degrees north, -90 to 90
  double longitude = 0;  // degrees east, -180 to 180
};

struct UtmPosition {
  GroundPoint meters;
  int zone = 0;  // 1 to 60
};

// Good to 0.1 mm from 80 degrees south to 84 north. The zone follows from the longitude alone, so Norway has no
// special one, and a track that crosses a boundary or the equator jumps.
UtmPosition GeodeticToUtm(Geodetic place);

}  // namespace kuv

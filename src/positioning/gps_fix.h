// What is known of the antenna, or of the total station's prism, from one position to the next.
#pragma once

#include "positioning/ground.h"

namespace kuv {

struct GpsFix {
  // As last reported. Until then they give no cause for a red light.
  int satellites = 20;
  int quality = 10;
  float dop = -2;

  bool firstFixSeen = false;  // of this run; it has given the map its origin
  GroundPoint position;       // the last that was accepted
  double time = 0;            // of that position, in seconds
  float speed = 0;            // working units per second

  // The fixes in a row that were too far from `position`, but near each other.
  int farCount = 0;
  GroundPoint farPosition;
};

inline GpsFix gGpsFix;

}  // namespace kuv

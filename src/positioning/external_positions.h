// The positions of another file, which the map shows beneath the track until they are removed or the run ends.
#pragma once

#include <vector>

#include "positioning/ground.h"
#include "positioning/screen_index.h"

namespace kuv {

struct ExternalPositions {
  std::vector<GroundPoint> positions;
  ScreenIndex screen;   // made by RebuildExternalScreenIndex
  bool loaded = false;  // also from a file that had no usable position
  bool fromAscii = false;
};

inline ExternalPositions gExternalPositions;

}  // namespace kuv

// The commands of the map: its scale, its options, the switch between map and profile, and the coordinates shown.
#pragma once

#include "logging/command_frame.h"

namespace kuv {

Afterwards MapScaleCommand();
Afterwards ToggleViewCommand();
Afterwards CoordinatesCommand();

// The grid, the external positions and the track, in the view as it stands.
void RedrawWholeMap();

}  // namespace kuv

// The commands that lay the positions of another file under the map, and take them away again.
#pragma once

#include "logging/command_frame.h"

namespace kuv {

// From another survey data file.
Afterwards ExternalFileCommand();

// From a text file of coordinates.
Afterwards AsciiFileCommand();

}  // namespace kuv

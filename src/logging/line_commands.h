// The commands that divide a survey into lines and stations.
#pragma once

#include "logging/command_frame.h"

namespace kuv {

// The next line by the increment and the sequence, for a Yes.
Afterwards QuickLineCommand();

}  // namespace kuv

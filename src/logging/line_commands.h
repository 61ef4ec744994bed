// The commands that divide a survey into lines and stations, and that add a comment.
#pragma once

#include "logging/command_frame.h"

namespace kuv {

// The next line by the increment and the sequence, for a Yes.
Afterwards QuickLineCommand();

// The same, with every value of the next line offered for a change.
Afterwards NewLineCommand();

Afterwards NewStationCommand();
Afterwards CommentCommand();

}  // namespace kuv

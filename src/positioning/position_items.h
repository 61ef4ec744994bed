// Every position that the run takes, from a receiver, the simulator or a total station, is recorded as an item
// of its own and counted on the panel.
#pragma once

#include <string_view>

#include "platform/clock.h"

namespace kuv {

// The position is counted only once it is in the file, but its trailer carries the count with it: the count goes
// up before the write and back when the write fails. 'p' flags a position that was decoded, ' ' one that wasn't.
void RecordPositionItem(std::string_view text, platform::Tick tick, char flag);

}  // namespace kuv

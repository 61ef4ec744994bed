// The profile redraw that all conductivity meters share.
#pragma once

#include <functional>
#include <string_view>

#include "core/run_state.h"

namespace kuv {

// `decode` gets each reading of the line, the newest first, and `onOffsets` each offset record between them.
void ReplayConductivityLine(const std::function<ChannelSlots(std::string_view record)>& decode,
                            const std::function<void(std::string_view record)>& onOffsets = nullptr);

}  // namespace kuv

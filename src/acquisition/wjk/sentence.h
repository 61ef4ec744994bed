// The WJK sends a tag, a number for each of its one or two sensors, and CR LF:  $PDTQ,1700,2000
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/settings.h"

namespace kuv {

inline constexpr std::string_view kWjkTag = "$PDTQ";

// The least length of a line, from its '$' through its CR.
int WjkFrameLength(int sensors);

// The line without its end. Nothing when it has another tag, no CR, or less than `frameLength`.
std::optional<std::string_view> PdtqSentenceIn(std::string_view line, int frameLength);

using WjkValues = std::array<float, 2>;

// A sensor that the sentence has no number for reads 0, as it is shown and drawn live, so a redraw draws it there too.
WjkValues DecodeWjk(std::string_view sentence, int sensors);

inline WjkValues DecodeWjkFrame(std::string_view sentence) { return DecodeWjk(sentence, gSettings.wjkSensorCount); }

inline WjkValues DecodeWjkRecord(std::string_view sentence) { return DecodeWjk(sentence, gSettings.wjkSensorCount); }

}  // namespace kuv

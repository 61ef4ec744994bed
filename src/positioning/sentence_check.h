// The check of each line that the GPS reader hands over, and what becomes of it:
//
//   bad ('$' missing, no '*', wrong checksum, too long,     recorded as rejected, and nothing else
//        or a coordinate that is no number)
//   the position sentence                                    decoded at most once per display interval, recorded
//   GSA, for GGA/GSA: the first after a decoded position    its DOP is shown, and it is recorded
//   any other line of an RTS pGGA receiver                   recorded
//   any other good line                                      dropped
//
// An RTS pGGA receiver's lines have no checksum to fail, and many stations send none: they need no '*'.
//
// Lines are recorded only while logging, from the check's own copy: the decoder may rewrite the one it is given.
#pragma once

#include <string_view>

#include "core/settings.h"

namespace kuv {

enum class LineVerdict { REJECTED, POSITION, DOP, OTHER, DROPPED };

LineVerdict CheckGpsLine(std::string_view line, GpsInputType type, std::string_view sentenceId);

// For the line in gGpsSentence.
void LoggingOnGpsSentence();

}  // namespace kuv

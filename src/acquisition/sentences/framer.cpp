/*
 * Collects the bytes from a '$' to a line feed, then gives the line away and starts empty.
 */
#include "acquisition/sentences/framer.h"

#include <utility>

namespace kuv {

std::optional<InstrumentFrame> SentenceFramer::Push(std::uint8_t byte) {
  if (byte == '$') {
    line_ = {"$", now_()};
  } else if (line_.bytes.size() == kLongestFrame + kSentenceEnd.size()) {
    // Once the line is cleared, further bytes are ignored until the next '$'.
    line_ = {};
  } else if (!line_.bytes.empty()) {
    line_.bytes += static_cast<char>(byte);
    if (byte == '\n') return std::exchange(line_, {});
  }
  return std::nullopt;
}

}  // namespace kuv

#include "positioning/rts_block.h"

#include <utility>

#include "positioning/sentence.h"

namespace kuv {
namespace {

constexpr char kBlockStart = '>';
constexpr char kLineEnd = ',';

}  // namespace

std::optional<RtsBlockEvent> RtsBlockFramer::Push(std::uint8_t byte) {
  const char character = static_cast<char>(byte);
  if (character == kBlockStart) {
    RtsBlockBegins begins;
    if (open_) {
      if (endsInLineFeed_) text_.pop_back();
      begins.previous = std::exchange(text_, {});
    }
    open_ = true;
    posted_ = false;
    endsInLineFeed_ = false;
    Store(character);
    return begins;
  }
  if (!open_ || character == '\r') return std::nullopt;
  if (character != '\n') {
    endsInLineFeed_ = false;
    Store(character);
    return std::nullopt;
  }
  endsInLineFeed_ = Store(kLineEnd);
  if (posted_) return std::nullopt;
  const std::optional<GroundPoint> position = GridPointOfBlock(text_);
  posted_ = position.has_value();
  return position;
}

bool RtsBlockFramer::Store(char character) {
  if (text_.size() == kLongestBlock) return false;
  text_ += character;
  return true;
}

}  // namespace kuv

/*
 * Gathers a station's bytes into the text of one block and reports text and position as events.
 * Push takes the bytes; Store and Kept share the text and the flag for a closing line feed, which
 * have to stay in step.
 */
#include "positioning/rts_block.h"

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
    if (open_) begins.previous = Kept();
    text_.clear();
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
  // A full block refuses the comma, and the flag then stays false, so that Kept cuts off no
  // character of the block itself.
  endsInLineFeed_ = Store(kLineEnd);
  if (posted_) return RtsBlockLine{std::nullopt, Kept()};
  const std::optional<GroundPoint> position = GridPointOfBlock(text_);
  if (!position) return std::nullopt;
  posted_ = true;
  return RtsBlockLine{position, Kept()};
}

std::string RtsBlockFramer::Kept() const { return endsInLineFeed_ ? text_.substr(0, text_.size() - 1) : text_; }

bool RtsBlockFramer::Store(char character) {
  if (text_.size() == kLongestBlock) return false;
  text_ += character;
  return true;
}

}  // namespace kuv

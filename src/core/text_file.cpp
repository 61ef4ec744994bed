#include "core/text_file.h"

#include "core/text.h"

namespace kuv {

std::string_view FileBlocks::Next() {
  constexpr std::size_t kBlockSize = 1 << 16;
  block_.resize(kBlockSize);
  block_.resize(file_.ReadAt(offset_, block_));
  offset_ += std::ssize(block_);
  return block_;
}

bool TextFileReader::ReadBlock() {
  unread_ = blocks_.Next();
  return !unread_.empty();
}

std::string_view TextFileReader::ReadTextLine() {
  // Room for the CR of a line that is as long as a line can be.
  constexpr std::size_t kKept = kLongestLine + 1;
  line_.clear();
  bool ended = false;
  while (!ended && (!unread_.empty() || ReadBlock())) {
    const std::string_view part = unread_.substr(0, unread_.find('\n'));
    ended = part.size() < unread_.size();
    line_ += part.substr(0, kKept - line_.size());
    unread_ = Slice(unread_, part.size() + 1);
  }
  if (!ended) line_.clear();
  if (line_.ends_with('\r')) line_.pop_back();
  return Slice(line_, 0, kLongestLine);
}

}  // namespace kuv

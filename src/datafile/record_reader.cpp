/*
 * Hands out records as views into a block held in memory: Next cuts one from the front or the back
 * of the unread part, and has ReadBlock fetch more when that is empty.
 */
#include "datafile/record_reader.h"

#include <algorithm>

namespace kuv {

// Both divisions round down to whole records: at 80 bytes each, a size of 250 ends at 240 and a
// start of 200 becomes 160.
RecordReader::RecordReader(const platform::File& file, int recordLength, Direction direction, std::int64_t from)
    : file_(file), length_(recordLength), direction_(direction), end_(file.Size() / length_ * length_) {
  if (direction_ == FORWARDS) begin_ = std::clamp<std::int64_t>(from / length_ * length_, 0, end_);
}

bool RecordReader::ReadBlock() {
  constexpr std::int64_t kRecordsPerBlock = 1024;
  const std::int64_t size = std::min(end_ - begin_, kRecordsPerBlock * length_);
  block_.resize(size);
  blockAt_ = direction_ == FORWARDS ? begin_ : end_ - size;
  // A short read ends the reading just as an error does.
  if (size == 0 || file_.ReadAt(blockAt_, block_) != block_.size()) return false;
  if (direction_ == FORWARDS) {
    begin_ += size;
  } else {
    end_ -= size;
  }
  unread_ = block_;
  return true;
}

std::optional<std::string_view> RecordReader::Next() {
  if (unread_.empty() && !ReadBlock()) return std::nullopt;
  const std::size_t rest = unread_.size() - length_;
  const std::string_view record = unread_.substr(direction_ == FORWARDS ? 0 : rest, length_);
  unread_ = unread_.substr(direction_ == FORWARDS ? length_ : 0, rest);
  given_ = record;
  return record;
}

// Needs a record from Next first, as it measures that record's distance from the start of block_.
std::int64_t RecordReader::Offset() const { return blockAt_ + (given_.data() - block_.data()); }

}  // namespace kuv

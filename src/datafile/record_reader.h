// Reading the records of a survey data file in either direction, a block at a time.
//
// Reading moves nothing that the writers use. A record that is cut short at the end of the file is left out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file.h"

namespace kuv {

class RecordReader {
 public:
  enum Direction { FORWARDS, BACKWARDS };

  // The file must outlive the reader. Forwards, reading begins at the record at `from`.
  RecordReader(const platform::File& file, int recordLength, Direction direction, std::int64_t from = 0);

  // A whole record, valid until the next call. Nothing after the last one, or after an error.
  std::optional<std::string_view> Next();

  // Where in the file the record that Next gave last begins.
  std::int64_t Offset() const;

 private:
  bool ReadBlock();

  const platform::File& file_;
  const std::int64_t length_;
  const Direction direction_;
  std::int64_t begin_ = 0;  // of the part of the file that no block has held yet
  std::int64_t end_;
  std::int64_t blockAt_ = 0;
  std::string block_;
  std::string_view unread_;
  std::string_view given_;
};

}  // namespace kuv

// Reading a text file line by line, a block at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file.h"

namespace kuv {

class TextFileReader {
 public:
  // No line of a configuration or coordinate file comes near this. A longer one is cut.
  static constexpr std::size_t kLongestLine = 255;

  enum class LastLine { NEEDS_LINE_FEED, NEEDS_NONE };

  // Reads from the start of the file, which must outlive the reader.
  TextFileReader(const platform::File& file, LastLine lastLine) : file_(file), lastLine_(lastLine) {}

  // The next line without its LF or CR LF, valid until the next call. Empty at the end and after an error.
  std::string_view ReadTextLine();

 private:
  bool ReadBlock();

  const platform::File& file_;
  const LastLine lastLine_;
  std::int64_t offset_ = 0;
  std::string block_;
  std::string_view unread_;
  std::string line_;
};

}  // namespace kuv

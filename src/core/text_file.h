// Reading a text file a block at a time, and line by line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file.h"

namespace kuv {

// The bytes of a file from its start, in blocks. A read that fails ends the file there.
class FileBlocks {
 public:
  // The file must outlive the reader.
  explicit FileBlocks(const platform::File& file) : file_(file) {}

  // The next block, valid until the next call. Empty at the end.
  std::string_view Next();

 private:
  const platform::File& file_;
  std::int64_t offset_ = 0;
  std::string block_;
};

// The lines of a configuration file. The last line counts only when a line feed ends it.
class TextFileReader {
 public:
  // No line of a configuration file comes near this. A longer one is cut.
  static constexpr std::size_t kLongestLine = 255;

  // Reads from the start of the file, which must outlive the reader.
  explicit TextFileReader(const platform::File& file) : blocks_(file) {}

  // The next line without its LF or CR LF, valid until the next call. Empty at the end and after an error.
  std::string_view ReadTextLine();

 private:
  bool ReadBlock();

  FileBlocks blocks_;
  std::string_view unread_;
  std::string line_;
};

}  // namespace kuv

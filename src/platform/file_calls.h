// The system calls that files are written with, gathered here so that tests can make any of them fail.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kuv::platform {

// Each returns what its system call returns. Called from more than one thread.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int Open(const char* path, int flags);
  virtual std::ptrdiff_t Write(int fd, const char* bytes, std::size_t count);
  virtual int Truncate(int fd, std::int64_t length);
  virtual int Sync(int fd);
  virtual int Rename(const char* from, const char* to);
};

FileCalls& CurrentFileCalls();
void ReplaceFileCalls(FileCalls& calls);

}  // namespace kuv::platform

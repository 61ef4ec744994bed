// A file that another process appends to, and the moment at which each of its bytes arrived.
//
// The kernel tells of every write at once, so the moments are those of the writes, give or take a thread's wake-up,
// which is the same for every writer that the benchmark compares.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/benchmark/moments.h"
#include "platform/descriptor.h"

namespace kuv::bench {

class GrowingFile {
 public:
  // Watches from now on; what the file holds already counts as having arrived now. Throws for a missing file.
  explicit GrowingFile(const std::filesystem::path& path);
  GrowingFile(const GrowingFile&) = delete;
  GrowingFile& operator=(const GrowingFile&) = delete;
  ~GrowingFile();

  // Everything that has arrived.
  std::string Bytes();

  // When the file first held `size` bytes. Nothing before it does.
  std::optional<Moment> ReachedSize(std::size_t size);

  // Waits up to `waitMs` for the file to hold `size` bytes, and tells whether it does.
  bool WaitForSize(std::size_t size, int waitMs);

 private:
  void Watch(const std::stop_token& stop);
  void TakeNewBytes(Moment when);

  platform::Descriptor file_;
  platform::Descriptor notifications_;
  platform::Doorbell stop_;
  std::mutex mutex_;
  std::string bytes_;
  std::vector<std::pair<std::size_t, Moment>> growth_;  // the sizes as they were seen, with their moments
  std::jthread watcher_;
};

}  // namespace kuv::bench

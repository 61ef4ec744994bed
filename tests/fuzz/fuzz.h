// What the fuzz targets share. Each target is one file, NAME_fuzz.cpp, whose seeds lie in corpus/NAME/.
//
// The first bytes of an input choose how the rest is taken: the model, the number of sensors, the input type. So
// every choice is reached, and a finding replays alike wherever it is run.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/build_options.h"
#include "core/defaults.h"
#include "core/screen_metrics.h"
#include "core/settings.h"
#include "platform/file.h"

namespace kuv::fuzz {

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

  // One of `count` choices, 0 when the input has run out.
  int Choice(int count) {
    if (rest_.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte % count;
  }

  template <typename Enum>
  Enum ChoiceOf(Enum first, Enum last) {
    const int least = static_cast<int>(first);
    return static_cast<Enum>(least + Choice(static_cast<int>(last) - least + 1));
  }

  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

// Each target defines it, and entry.cpp hands it every input of the fuzzer.
void FuzzOne(Input& input);

// Stops the run, so that the fuzzer keeps the input that broke a promise.
inline void Expect(bool promise) {
  if (!promise) std::abort();
}

// The build and default settings of a model, on a 480 x 640 screen.
inline void BecomeModel(InstrumentType type) {
  gBuildOptions = {.instrumentType = type};
  gSettings = {};
  gScreenMetrics = ComputeScreenMetrics({480, 604}, 30);
  SetInstrumentDefaults();
}

// A file that holds the bytes and lives only in memory, open to be read as the logger reads its files.
class MemoryFile {
 public:
  explicit MemoryFile(std::string_view bytes) : descriptor_(memfd_create("fuzz", MFD_CLOEXEC)) {
    Expect(descriptor_ >= 0 && write(descriptor_, bytes.data(), bytes.size()) == std::ssize(bytes));
    file_ = platform::File::OpenToRead("/proc/self/fd/" + std::to_string(descriptor_));
    Expect(file_.IsOpen());
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile() { close(descriptor_); }

  platform::File& File() { return file_; }

 private:
  int descriptor_;
  platform::File file_;
};

}  // namespace kuv::fuzz

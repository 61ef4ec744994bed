#include "platform/sound.h"

#include <canberra.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/file.h"
#include "platform/observer.h"
#include "platform/thread.h"

namespace kuv::platform {
namespace {

constexpr int kBeepSpacingMs = 300;

// The longest signal is three beeps. A longer backlog would sound after the readings that it stands for.
constexpr std::size_t kLongestBacklog = 4;

// Without a sound card or a sound server, the libraries below would fill stderr with their attempts.
bool HostHasSound() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return std::getenv("PULSE_SERVER") != nullptr || PathExists("/dev/snd/by-path") || PathExists("/dev/snd/controlC0") ||
         (runtime != nullptr && PathExists(std::filesystem::path(runtime) / "pulse/native"));
}

// Reaching the sound server can take seconds, so all of it happens on a thread of its own.
class Beeper {
 public:
  Beeper() {
    thread_.Start([this] { Run(); });
  }

  void Add(Sound sound) {
    const std::lock_guard lock(mutex_);
    if (backlog_.size() < kLongestBacklog) backlog_.push_back(sound);
    wanted_.Set();
  }

 private:
  std::optional<Sound> Take() {
    const std::lock_guard lock(mutex_);
    if (backlog_.empty()) {
      wanted_.Reset();
      return std::nullopt;
    }
    const Sound sound = backlog_.front();
    backlog_.pop_front();
    return sound;
  }

  void Run() {
    ca_context* created = nullptr;
    if (!HostHasSound() || ca_context_create(&created) != CA_SUCCESS) return;
    const std::unique_ptr<ca_context, int (*)(ca_context*)> context(created, ca_context_destroy);
    if (ca_context_open(created) != CA_SUCCESS) return;
    while (wanted_.Wait()) {
      const std::optional<Sound> sound = Take();
      if (!sound) continue;
      ca_context_cancel(created, 0);
      const char* name = sound == Sound::WARNING ? "dialog-warning" : "dialog-error";
      ca_context_play(created, 0, CA_PROP_EVENT_ID, name, nullptr);
      Sleep(kBeepSpacingMs);
    }
  }

  std::mutex mutex_;
  std::deque<Sound> backlog_;
  Event wanted_;
  Thread thread_;
};

}  // namespace

void Beep(Sound sound, int count) {
  static Beeper beeper;
  for (int i = 0; i < count; ++i) {
    CurrentObserver().OnBeep(sound);
    beeper.Add(sound);
  }
}

}  // namespace kuv::platform

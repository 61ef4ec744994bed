/*
 * Keeps a copy of a file as it grows, with the moment of each size seen. A thread sleeps until
 * inotify reports a write, then appends the new bytes and notes the size. The other methods read
 * that copy under the same mutex.
 */
#include "bench/benchmark/growing_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>

#include <array>
#include <stdexcept>

namespace kuv::bench {

GrowingFile::GrowingFile(const std::filesystem::path& path)
    : file_(open(path.c_str(), O_RDONLY | O_CLOEXEC)), notifications_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
  if (!file_ || !notifications_ || inotify_add_watch(notifications_.Get(), path.c_str(), IN_MODIFY) < 0)
    throw std::runtime_error("cannot watch " + path.string());
  // Comes after the watch is set, so that a write in between is either read here or reported to
  // the thread.
  TakeNewBytes(Now());
  watcher_ = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
}

GrowingFile::~GrowingFile() {
  // The thread is joined as watcher_ is destroyed, which happens first because it is declared
  // last.
  watcher_.request_stop();
  stop_.Ring();
}

void GrowingFile::Watch(const std::stop_token& stop) {
  std::array<char, 4096> events{};
  std::array<pollfd, 2> watched = {{{notifications_.Get(), POLLIN, 0}, {stop_.Get(), POLLIN, 0}}};
  while (!stop.stop_requested()) {
    if (poll(watched.data(), watched.size(), -1) <= 0 || (watched[1].revents & POLLIN) != 0) continue;
    // Taken before the reading, so that the time spent copying does not count.
    const Moment when = Now();
    // Notices are drained before the file is read: a write after that raises a new one, and is not
    // missed.
    while (read(notifications_.Get(), events.data(), events.size()) > 0) {
    }
    TakeNewBytes(when);
  }
}

void GrowingFile::TakeNewBytes(Moment when) {
  std::array<char, 65536> block{};
  const std::lock_guard lock(mutex_);
  for (ssize_t count = 0;
       (count = pread(file_.Get(), block.data(), block.size(), static_cast<off_t>(bytes_.size()))) > 0;)
    bytes_.append(block.data(), count);
  if (growth_.empty() || growth_.back().first < bytes_.size()) growth_.emplace_back(bytes_.size(), when);
}

std::string GrowingFile::Bytes() {
  const std::lock_guard lock(mutex_);
  return bytes_;
}

std::optional<Moment> GrowingFile::ReachedSize(std::size_t size) {
  const std::lock_guard lock(mutex_);
  // The sizes only grow, as the search needs. With 0, 32 and 96 seen, a size of 40 gives the
  // moment of 96.
  const auto reached = std::ranges::lower_bound(growth_, size, {}, &std::pair<std::size_t, Moment>::first);
  return reached == growth_.end() ? std::nullopt : std::optional(reached->second);
}

bool GrowingFile::WaitForSize(std::size_t size, int waitMs) {
  const Moment deadline = Now() + std::chrono::milliseconds(waitMs);
  while (!ReachedSize(size)) {
    if (Now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

}  // namespace kuv::bench

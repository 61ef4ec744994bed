// File descriptors that close themselves. It speaks POSIX, so above the platform layer only the tools may use it.
#pragma once

#include <sys/eventfd.h>
#include <unistd.h>

#include <utility>

namespace kuv::platform {

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }

  int Get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

// Ends another thread's poll(). Ringing is safe in a signal handler.
class Doorbell {
 public:
  int Get() const { return event_.Get(); }
  void Ring() const { eventfd_write(Get(), 1); }
  void Silence() const {
    eventfd_t rings = 0;
    eventfd_read(Get(), &rings);
  }

 private:
  Descriptor event_{eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};
};

}  // namespace kuv::platform

/*
 * Plays the device on a serial line: it holds both ends of a pseudo-terminal and keeps a link at a
 * fixed path to the near one. The mutex guards the descriptors, which Plug and Unplug replace.
 * Send insists that all its bytes are taken, whereas Offer drops what does not fit. Unread and
 * Unanswered count what still waits in either direction, by which a caller can tell that the line
 * is quiet.
 */
#include "bench/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

#include "bench/waiting.h"

namespace kuv::bench {
namespace {

bool Poll(int fd, short events, int waitMs) {
  pollfd watched = {fd, events, 0};
  return poll(&watched, 1, waitMs) > 0;
}

}  // namespace

PseudoTerminal::PseudoTerminal(std::filesystem::path path) : path_(std::move(path)) { Plug(); }

void PseudoTerminal::Plug() {
  const std::lock_guard lock(mutex_);
  // Non-blocking, because the read loops below end only when a read finds nothing left.
  far_ = platform::Descriptor(open("/dev/ptmx", O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  std::array<char, 64> name{};
  if (!far_ || unlockpt(far_.Get()) != 0 || ptsname_r(far_.Get(), name.data(), name.size()) != 0)
    throw std::runtime_error("no pseudo-terminal to be had");
  // Keeping the near end open keeps the line up while no program has it open; otherwise reads at
  // the far end would fail. Unread and Speed also ask through it.
  near_ = platform::Descriptor(open(name.data(), O_RDWR | O_NOCTTY | O_CLOEXEC));
  // Only the echo is switched off. Making the line raw is the logger's job.
  termios mode{};
  tcgetattr(near_.Get(), &mode);
  mode.c_lflag &= ~tcflag_t{ECHO};
  tcsetattr(near_.Get(), TCSANOW, &mode);
  // Creating a link fails where one already exists, such as that of an earlier Plug.
  std::filesystem::remove(path_);
  std::filesystem::create_symlink(name.data(), path_);
}

void PseudoTerminal::Unplug() {
  const std::lock_guard lock(mutex_);
  std::filesystem::remove(path_);
  far_ = platform::Descriptor();
  near_ = platform::Descriptor();
}

void PseudoTerminal::Send(std::string_view bytes) {
  const std::lock_guard lock(mutex_);
  while (!bytes.empty()) {
    // A nearly full line may take only part of the bytes, and a full one none. Then this waits for
    // room, but on an unplugged line it throws at once.
    const ssize_t written = write(far_.Get(), bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(written);
    } else if (!far_ || !Poll(far_.Get(), POLLOUT, kPatienceMs)) {
      throw std::runtime_error("nobody reads " + path_.string());
    }
  }
}

void PseudoTerminal::Offer(std::string_view bytes) {
  const std::lock_guard lock(mutex_);
  [[maybe_unused]] const ssize_t taken = write(far_.Get(), bytes.data(), bytes.size());
}

std::string PseudoTerminal::Receive(int waitMs) {
  std::unique_lock lock(mutex_);
  // A duplicate stays valid if Unplug closes far_ during the wait, and the lock can be released
  // for senders meanwhile.
  const platform::Descriptor far(fcntl(far_.Get(), F_DUPFD_CLOEXEC, 0));
  lock.unlock();
  std::string received;
  std::array<char, 4096> block{};
  Poll(far.Get(), POLLIN, waitMs);
  for (ssize_t count = 0; (count = read(far.Get(), block.data(), block.size())) > 0;)
    received.append(block.data(), count);
  return received;
}

void PseudoTerminal::Answer(int waitMs, const std::function<std::string(char)>& answer) {
  answers_ = true;
  std::unique_lock lock(mutex_);
  const platform::Descriptor far(fcntl(far_.Get(), F_DUPFD_CLOEXEC, 0));
  lock.unlock();
  Poll(far.Get(), POLLIN, waitMs);
  // Raised before the first read, as bytes that have been read but not answered are no longer in
  // the kernel's count. With three such bytes FIONREAD gives 0 and Unanswered returns 1.
  answering_ = true;
  std::array<char, 4096> block{};
  for (ssize_t count = 0; (count = read(far.Get(), block.data(), block.size())) > 0;)
    for (const char byte : std::string_view(block.data(), count)) Offer(answer(byte));
  answering_ = false;
}

int PseudoTerminal::Unanswered() {
  // Where Answer is never called, nobody takes the bytes, and counting them would keep Settle
  // waiting in vain.
  if (!answers_) return 0;
  int unanswered = 0;
  {
    const std::lock_guard lock(mutex_);
    ioctl(far_.Get(), FIONREAD, &unanswered);
  }
  // Read after the count: bytes that have left the line by now were taken with the flag already up.
  return answering_ ? unanswered + 1 : unanswered;
}

int PseudoTerminal::Unread() {
  const std::lock_guard lock(mutex_);
  Poll(near_.Get(), POLLIN, 0);  // has the kernel pass on what is still on its way
  int unread = 0;
  ioctl(near_.Get(), FIONREAD, &unread);
  return unread;
}

unsigned PseudoTerminal::Speed() {
  const std::lock_guard lock(mutex_);
  termios mode{};
  // The mode belongs to the terminal and not to one descriptor, so this shows the speed that the
  // program has set through its own.
  tcgetattr(near_.Get(), &mode);
  return cfgetispeed(&mode);
}

}  // namespace kuv::bench

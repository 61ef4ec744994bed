// A reader sleeps in poll() on three descriptors: the device, the port's closing bell and its thread's stop
// bell. It holds no lock while it sleeps, only a share in the device's descriptor, so that descriptor cannot be
// closed and reused under it. Close() rings, and waits the instant it takes for sleepers to let go.
#include "platform/serial_port.h"

#include <poll.h>
#include <termios.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <iostream>
#include <system_error>

#include "platform/show_drawing.h"
#include "platform/terminal.h"
#include "platform/thread.h"
#include "platform/worker.h"

namespace kuv::platform {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Deadline = std::optional<SteadyClock::time_point>;

// A vanished device is looked for this often, which has it back within half a second.
constexpr int kReopenPeriodMs = 200;

// Many adapters cannot interrupt on a modem line. A mark lasts a frame at least, and that is 47 ms.
constexpr int kModemPollMs = 5;

constexpr int kForever = -1;

std::atomic<ModemLines> gModemLines = nullptr;

int MillisecondsUntil(const Deadline& deadline) {
  if (!deadline) return kForever;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - SteadyClock::now());
  return static_cast<int>(std::max<std::int64_t>(left.count(), 0));
}

}  // namespace

class SerialPort::Line {
 public:
  Line(std::string path, const PortSettings& settings, Descriptor device)
      : path_(std::move(path)), settings_(settings), device_(std::make_shared<Descriptor>(std::move(device))) {}

  bool IsOpen() const { return !closed_; }

  void Close() {
    std::unique_lock lock(mutex_);
    closed_ = true;
    closingBell_.Ring();
    sleeperLeft_.wait(lock, [this] { return sleepers_ == 0; });
    if (device_) DropUnsentOutput(device_->Get());
    device_.reset();
  }

  std::optional<std::uint8_t> ReadByte(const Deadline& deadline) {
    while (KeepRunning()) {
      std::unique_lock lock(mutex_);
      if (closed_) break;
      // Checked under the lock, and again on waking: whoever suspends the reader and then uses the port has every
      // byte to itself. A parked reader leaves what it woke for in the device, where the other sleeper sees it.
      if (CallerIsParked()) continue;
      if (next_ < end_) return buffer_[next_++];
      const int timeoutMs = MillisecondsUntil(deadline);
      if (SleepUntilReadable(lock, timeoutMs)) {
        if (!CallerIsParked()) Fill();
      } else if (timeoutMs == 0) {
        break;
      }
    }
    return std::nullopt;
  }

  void Write(std::string_view line) {
    const std::lock_guard lock(mutex_);
    if (!Connect()) return;
    unsent_.erase(0, WriteSome(unsent_));
    if (!unsent_.empty()) return;
    if (const std::size_t written = WriteSome(line); written > 0) unsent_ = line.substr(written);
  }

  void Purge(bool outputToo) {
    const std::lock_guard lock(mutex_);
    next_ = end_;
    if (!device_) return;
    tcflush(device_->Get(), TCIFLUSH);
    if (!outputToo) return;
    unsent_.clear();
    DropUnsentOutput(device_->Get());
  }

  unsigned ModemStatus() {
    const std::lock_guard lock(mutex_);
    if (!Connect()) return 0;
    const ModemLines replaced = gModemLines;
    return replaced != nullptr ? replaced(path_) : ReadModemLines(device_->Get());
  }

 private:
  bool Connect() {
    if (device_ || closed_) return !closed_;
    if (SteadyClock::now() < nextAttempt_) return false;
    nextAttempt_ = SteadyClock::now() + std::chrono::milliseconds(kReopenPeriodMs);
    if (Descriptor device = OpenTerminal(path_, settings_)) device_ = std::make_shared<Descriptor>(std::move(device));
    return device_ != nullptr;
  }

  static bool CallerIsParked() {
    const Worker* worker = CurrentWorker();
    return worker != nullptr && worker->suspended;
  }

  // Letting go of the descriptor at once frees its name for the adapter's return.
  void Disconnect() {
    device_.reset();
    unsent_.clear();
  }

  bool SleepUntilReadable(std::unique_lock<std::mutex>& lock, int timeoutMs) {
    if (!Connect() && (timeoutMs == kForever || timeoutMs > kReopenPeriodMs)) timeoutMs = kReopenPeriodMs;
    const std::shared_ptr<Descriptor> device = device_;
    const Worker* worker = CurrentWorker();
    std::array<pollfd, 3> watched = {{{device ? device->Get() : -1, POLLIN, 0},
                                      {closingBell_.Get(), POLLIN, 0},
                                      {worker != nullptr ? worker->stopBell.Get() : -1, POLLIN, 0}}};
    ++sleepers_;
    lock.unlock();
    if (timeoutMs != 0) ShowDrawingNow();
    poll(watched.data(), watched.size(), timeoutMs);
    lock.lock();
    --sleepers_;
    sleeperLeft_.notify_all();
    return watched[0].revents != 0 && device == device_;
  }

  void Fill() {
    if (next_ < end_) return;
    const ssize_t count = read(device_->Get(), buffer_.data(), buffer_.size());
    if (count > 0) {
      next_ = 0;
      end_ = static_cast<std::size_t>(count);
    } else if (count == 0 || (errno != EAGAIN && errno != EINTR)) {
      Disconnect();
    }
  }

  std::size_t WriteSome(std::string_view bytes) {
    if (bytes.empty() || !device_) return 0;
    const ssize_t count = write(device_->Get(), bytes.data(), bytes.size());
    if (count < 0 && errno != EAGAIN && errno != EINTR) Disconnect();
    return count < 0 ? 0 : static_cast<std::size_t>(count);
  }

  const std::string path_;
  const PortSettings settings_;
  const Doorbell closingBell_;
  std::atomic<bool> closed_ = false;

  std::mutex mutex_;
  std::condition_variable sleeperLeft_;
  int sleepers_ = 0;
  std::shared_ptr<Descriptor> device_;  // null while the device is away
  SteadyClock::time_point nextAttempt_;
  std::array<std::uint8_t, 4096> buffer_{};
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  std::string unsent_;  // the rest of a line that the peer took only in part
};

SerialPort SerialPort::Open(const std::string& path, const PortSettings& settings) {
  SerialPort port;
  if (Descriptor device = OpenTerminal(path, settings)) {
    port.line_ = std::make_shared<Line>(path, settings, std::move(device));
  } else {
    const std::string reason = std::generic_category().message(errno);
    std::cerr << "kuv: cannot open " << path << ": " << reason << '\n';
  }
  return port;
}

bool SerialPort::IsOpen() const { return line_ && line_->IsOpen(); }

void SerialPort::Close() const {
  if (line_) line_->Close();
}

std::optional<std::uint8_t> SerialPort::ReadByte() const {
  return line_ ? line_->ReadByte(std::nullopt) : std::nullopt;
}

std::optional<std::uint8_t> SerialPort::ReadByte(int timeoutMs) const {
  return line_ ? line_->ReadByte(SteadyClock::now() + std::chrono::milliseconds(timeoutMs)) : std::nullopt;
}

void SerialPort::Write(std::string_view line) const {
  if (line_) line_->Write(line);
}

void SerialPort::PurgeInput() const {
  if (line_) line_->Purge(false);
}

void SerialPort::Purge() const {
  if (line_) line_->Purge(true);
}

unsigned SerialPort::ModemStatus() const { return line_ ? line_->ModemStatus() : 0; }

bool SerialPort::WaitForCtsChange(unsigned lastStatus) const {
  while (IsOpen() && Sleep(kModemPollMs))
    if (((ModemStatus() ^ lastStatus) & kLineCts) != 0) return true;
  return false;
}

void ReplaceModemLines(ModemLines lines) { gModemLines = lines; }

}  // namespace kuv::platform

/*
 * Gives tests control over time, file failures and modem lines. The clock derives its ticks and
 * its local time from one elapsed figure, a stored base plus real time scaled by a rate. File
 * calls pass through one gate that counts them and decides by the current plan whether they fail,
 * before any real call is made. Each object guards its state with its own non-recursive mutex, so
 * a method that calls another locking method must not hold the lock.
 */
#include "bench/remote/stand_ins.h"

#include <cerrno>
#include <ctime>
#include <thread>

#include "platform/serial_port.h"

namespace kuv::bench {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::int64_t kFirstTick = 1'000'000;
constexpr std::time_t kFirstSecond = 1'797'861'900;

std::mutex gModemMutex;
std::map<std::string, unsigned> gModemLines;

}  // namespace

// The caller holds the mutex. At rate 2, 300 real ms after a change at 1000, this gives 1600.
double BenchClock::ElapsedMs() const {
  return elapsedAtChange_ + rate_ * Milliseconds(std::chrono::steady_clock::now() - changed_).count();
}

void BenchClock::SetRate(double rate) {
  const std::lock_guard lock(mutex_);
  // Banks the time run at the old rate first; otherwise the new rate would apply to the past as
  // well.
  elapsedAtChange_ = ElapsedMs();
  changed_ = std::chrono::steady_clock::now();
  rate_ = rate;
}

void BenchClock::Advance(double milliseconds) {
  const std::lock_guard lock(mutex_);
  elapsedAtChange_ += milliseconds;
}

platform::Tick BenchClock::Ticks() {
  const std::lock_guard lock(mutex_);
  return static_cast<platform::Tick>(kFirstTick + static_cast<std::int64_t>(ElapsedMs()));
}

platform::LocalTime BenchClock::Local() {
  const std::int64_t elapsed = Ticks() - kFirstTick;
  const std::time_t second = kFirstSecond + elapsed / 1000;
  std::tm time{};
  // UTC keeps the result independent of the host's time zone.
  gmtime_r(&second, &time);
  return {time.tm_year + 1900,
          time.tm_mon + 1,
          time.tm_mday,
          time.tm_hour,
          time.tm_min,
          time.tm_sec,
          static_cast<int>(elapsed % 1000)};
}

void BenchClock::Pause(int milliseconds) {
  std::unique_lock lock(mutex_);
  if (rate_ == 0) {
    elapsedAtChange_ += milliseconds;
    return;
  }
  // At rate 4, a pause of 100 ms sleeps 25. The lock is released first, so other threads can still
  // read the clock.
  const Milliseconds real(milliseconds / rate_);
  lock.unlock();
  std::this_thread::sleep_for(real);
}

void FaultyFiles::SetPlan(const Plan& plan) {
  const std::lock_guard lock(mutex_);
  plan_ = plan;
  planned_ = 0;
}

FaultyFiles::Plan FaultyFiles::CurrentPlan() {
  const std::lock_guard lock(mutex_);
  return plan_;
}

void FaultyFiles::Redirect(const std::string& from, const std::string& to) {
  const std::lock_guard lock(mutex_);
  redirections_[from] = to;
}

int FaultyFiles::Count(const std::string& kind) {
  const std::lock_guard lock(mutex_);
  return counts_[kind];
}

bool FaultyFiles::Fails(const std::string& kind) {
  const std::lock_guard lock(mutex_);
  ++counts_[kind];
  if (plan_.first == 0 || !(plan_.kind.empty() || plan_.kind == kind)) return false;
  ++planned_;
  // With first 3 and count 2, matching calls 3 and 4 fail and the fifth passes.
  if (planned_ < plan_.first || planned_ - plan_.first >= plan_.count) return false;
  ++counts_["failed"];
  errno = ENOSPC;
  return true;
}

int FaultyFiles::Open(const char* path, int flags) {
  std::string actual = path;
  {
    const std::lock_guard lock(mutex_);
    // Of several matching prefixes the longest wins, as the map sorts it last.
    for (const auto& [from, to] : redirections_)
      if (std::string_view(path).starts_with(from)) actual = to + (path + from.size());
  }
  return Fails("open") ? -1 : FileCalls::Open(actual.c_str(), flags);
}

std::ptrdiff_t FaultyFiles::Write(int fd, const char* bytes, std::size_t count) {
  if (!Fails("write")) return FileCalls::Write(fd, bytes, count);
  // A short write passes on half the bytes: 50 of 100.
  return CurrentPlan().shortWrite ? FileCalls::Write(fd, bytes, count / 2) : -1;
}

int FaultyFiles::Truncate(int fd, std::int64_t length) {
  return Fails("truncate") ? -1 : FileCalls::Truncate(fd, length);
}

// Nothing here has to survive a power cut, so the real call, which is slow, is left out.
int FaultyFiles::Sync(int /*fd*/) {
  const bool fails = Fails("sync");
  // The delay applies to failing and succeeding calls alike.
  std::this_thread::sleep_for(Milliseconds(CurrentPlan().syncDelayMs));
  return fails ? -1 : 0;
}

int FaultyFiles::Rename(const char* from, const char* to) { return Fails("rename") ? -1 : FileCalls::Rename(from, to); }

void SetModemLines(const std::string& path, unsigned lines) {
  const std::lock_guard lock(gModemMutex);
  gModemLines[path] = lines;
  platform::ReplaceModemLines([](const std::string& port) {
    const std::lock_guard reading(gModemMutex);
    // A port that was never set reads as 0.
    return gModemLines[port];
  });
}

}  // namespace kuv::bench

// The remote control's replacements for the clock, the file calls and the modem lines.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

#include "platform/clock.h"
#include "platform/file_calls.h"

namespace kuv::bench {

// Reads 1,000,000 at 14:05:00 on 21 December 2026, and runs at any rate. While it stands still, waiting on it
// moves it on, so every tick of a test is known beforehand.
class BenchClock final : public platform::Clock {
 public:
  void SetRate(double rate);
  void Advance(double milliseconds);

  platform::Tick Ticks() override;
  platform::LocalTime Local() override;

 protected:
  void Pause(int milliseconds) override;

 private:
  double ElapsedMs() const;

  std::mutex mutex_;
  double rate_ = 0;
  double elapsedAtChange_ = 0;
  std::chrono::steady_clock::time_point changed_;
};

class FaultyFiles final : public platform::FileCalls {
 public:
  struct Plan {
    std::string kind;  // "open", "write", "truncate", "sync", "rename"; empty for all of them
    int first = 0;     // the call of that kind, counted from 1 and from now, that is the first to fail; 0 for none
    int count = 0;     // how many fail
    bool shortWrite = false;
    int syncDelayMs = 0;
  };

  void SetPlan(const Plan& plan);

  // Opening `from`, or anything below it, opens the same below `to`.
  void Redirect(const std::string& from, const std::string& to);

  // How often that kind of call has been made, or under "failed" how many were made to fail.
  int Count(const std::string& kind);

  int Open(const char* path, int flags) override;
  std::ptrdiff_t Write(int fd, const char* bytes, std::size_t count) override;
  int Truncate(int fd, std::int64_t length) override;
  int Sync(int fd) override;
  int Rename(const char* from, const char* to) override;

 private:
  bool Fails(const std::string& kind);
  Plan CurrentPlan();

  std::mutex mutex_;
  Plan plan_;
  int planned_ = 0;
  std::map<std::string, int> counts_;
  std::map<std::string, std::string> redirections_;
};

void SetModemLines(const std::string& path, unsigned lines);

}  // namespace kuv::bench

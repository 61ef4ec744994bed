/*
 * Supplies the time behind TickCount, LocalNow and Wait. Calls go through one replaceable pointer,
 * which starts at a clock that counts ticks on the steady clock and takes local time from the
 * system clock, so setting the wall clock does not move the ticks.
 */
#include "platform/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

#include "platform/show_drawing.h"

namespace kuv::platform {
namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;

// The logger takes a tick of 0 to mean "never", and "long ago" to be at most a few minutes before it.
constexpr Tick kFirstTick = 1'000'000;

class HostClock final : public Clock {
 public:
  Tick Ticks() override {
    const auto running = duration_cast<milliseconds>(std::chrono::steady_clock::now() - start_);
    return kFirstTick + static_cast<Tick>(running.count());
  }

  LocalTime Local() override {
    // One reading gives both the seconds and the milliseconds, so the two cannot fall on different
    // sides of a full second.
    const auto now = duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::time_t seconds = now / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .millisecond = static_cast<int>(now % 1000)};
  }

  void Pause(int duration) override { std::this_thread::sleep_for(milliseconds(duration)); }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

HostClock gHostClock;
// Atomic because threads may read it while it is replaced. The clock is not owned and must outlive
// its use.
std::atomic<Clock*> gClock = &gHostClock;

}  // namespace

// Not virtual: a replacement clock supplies only Pause, and the drawing is still shown first.
void Clock::Wait(int milliseconds) {
  ShowDrawingNow();
  Pause(milliseconds);
}

Clock& CurrentClock() { return *gClock; }

void ReplaceClock(Clock& clock) { gClock = &clock; }

}  // namespace kuv::platform

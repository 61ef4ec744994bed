// Time as the logger sees it: millisecond ticks for stamps and time-outs, local time for headers.
#pragma once

#include <cstdint>

namespace kuv::platform {

// Milliseconds of a monotonic clock that starts, well above zero, with the program.
using Tick = std::uint32_t;

struct LocalTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// Called from every thread. Tests put one of their own in place of the host's.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Tick Ticks() = 0;
  virtual LocalTime Local() = 0;

  // Holds up the calling thread. On the user-interface thread, the display first gets all that has been drawn.
  void Wait(int milliseconds);

 protected:
  virtual void Pause(int milliseconds) = 0;
};

Clock& CurrentClock();
void ReplaceClock(Clock& clock);

inline Tick TickCount() { return CurrentClock().Ticks(); }
inline LocalTime LocalNow() { return CurrentClock().Local(); }

// Negative when `to` lies before `from`, as it can when another thread has just taken `from`.
constexpr int TicksBetween(Tick from, Tick to) { return static_cast<std::int32_t>(to - from); }
inline int TicksSince(Tick from) { return TicksBetween(from, TickCount()); }

}  // namespace kuv::platform

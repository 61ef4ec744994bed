#include "platform/qt/message_loop.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/clock.h"
#include "platform/message_queue.h"
#include "platform/observer.h"
#include "platform/qt/screen.h"
#include "platform/qt/shared_pixels.h"
#include "platform/qt/surface.h"
#include "platform/show_drawing.h"

namespace kuv::platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

// What the operator's keys and taps change is shown at the next refresh of the display. The rest, above all the
// readings that come up to 21 times a second, each moving the whole profile strip, is shown on a slower rhythm:
// every present costs a copy of all that was touched in the display server, and a wake of this thread when nothing
// else wakes it, whether it shows one reading or two. So a present rides on the wake that brings a reading once
// kSteadyGap has passed since the last, or once the loop would wake for it by itself within kRide: which it does when
// what was drawn has waited kLongestWait. At the VKQZ-VQ7's pace, that is every other reading, on its own wake. A
// reading that the framer held back for the next frame still reaches the display within a tenth of a second.
constexpr std::chrono::milliseconds kRefreshPeriod(16);
constexpr std::chrono::milliseconds kSteadyGap(90);
constexpr std::chrono::milliseconds kLongestWait(50);
constexpr std::chrono::milliseconds kRide(10);

struct Timer {
  Window window;
  int id = 0;
  int periodMs = 0;
  Tick lastTick = 0;

  int DueInMs() const { return periodMs - std::max(TicksSince(lastTick), 0); }
};

std::vector<Timer> gTimers;
SteadyClock::time_point gLastPresent;
std::optional<SteadyClock::time_point> gFirstUnshown;  // since the last present
bool gOperatorWaits = false;                           // for what his input changed

bool AnySurface(bool (Surface::*test)() const) {
  return std::ranges::any_of(Surface::All(), [test](const auto& surface) { return (*surface.*test)(); });
}

// Only what is queued now: a flood of readings must not keep the Pause key waiting.
void ServeQueue(const std::function<bool()>& finished) {
  MessageQueue& queue = MessageQueue::Get();
  for (std::size_t left = queue.Waiting(); left > 0 && !finished(); --left) queue.ServeOne();
}

void PaintInvalidWindows() {
  if (!AnySurface(&Surface::NeedsPaint)) return;
  for (const auto& surface : std::vector(Surface::All()))
    if (surface->NeedsPaint()) surface->Paint();
}

// A timer keeps its rhythm, but ticks that it has missed altogether are not made up for.
void FireDueTimer() {
  const auto timer = std::ranges::find_if(gTimers, [](const Timer& each) { return each.DueInMs() <= 0; });
  if (timer == gTimers.end()) return;
  const bool behind = timer->DueInMs() <= -timer->periodMs;
  timer->lastTick = behind ? TickCount() : timer->lastTick + static_cast<Tick>(timer->periodMs);
  Window(timer->window).Send({kTimer, timer->id});
}

void DeliverInput() {
  if (!Screen::Get().HasInput()) return;
  gOperatorWaits = true;
  Screen::Get().DeliverOneInput();
}

void Present() {
  for (const auto& surface : Surface::All()) surface->Present();
  SendSharedPixels();
  gLastPresent = SteadyClock::now();
  gFirstUnshown.reset();
  gOperatorWaits = false;
}

// Only while something is touched: when the loop wakes for it by itself.
SteadyClock::time_point PresentDue() {
  return gOperatorWaits ? gLastPresent + kRefreshPeriod : *gFirstUnshown + kLongestWait;
}

void RefreshDisplay() {
  if (!AnySurface(&Surface::IsTouched)) {
    gFirstUnshown.reset();  // a window that went has taken its drawing with it
    return;
  }
  const SteadyClock::time_point now = SteadyClock::now();
  if (!gFirstUnshown) gFirstUnshown = now;
  if (now + kRide >= std::min(PresentDue(), gLastPresent + kSteadyGap)) Present();
}

// Nothing when only a message or input can bring new work.
std::optional<int> MillisecondsToSleep() {
  if (MessageQueue::Get().Waiting() > 0 || Screen::Get().HasInput() || AnySurface(&Surface::NeedsPaint)) return 0;
  std::optional<int> sleep;
  const auto wakeIn = [&sleep](int milliseconds) { sleep = std::min(sleep.value_or(milliseconds), milliseconds); };
  for (const Timer& timer : gTimers) wakeIn(timer.DueInMs());
  if (gFirstUnshown) {
    const auto present = std::chrono::ceil<std::chrono::milliseconds>(PresentDue() - SteadyClock::now());
    wakeIn(static_cast<int>(present.count()));
  }
  return sleep;
}

void WaitForWork(QTimer& alarm) {
  const std::optional<int> sleep = MillisecondsToSleep();
  if (sleep && *sleep <= 0) {
    QCoreApplication::processEvents();
    return;
  }
  if (sleep) alarm.start(*sleep);
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  alarm.stop();
}

void ShowWhatWasDrawn() {
  if (!Screen::IsOwnThread()) return;
  if (AnySurface(&Surface::IsTouched)) Present();
  Screen::Get().PaintNow();
  CurrentObserver().OnWait();
}

}  // namespace

void ShowDrawingBeforeWaits() { InstallShowDrawing(ShowWhatWasDrawn); }

void ServeMessagesUntil(const std::function<bool()>& finished) {
  QTimer alarm;
  alarm.setTimerType(Qt::PreciseTimer);
  Screen::Get().Appear();
  while (!finished()) {
    ServeQueue(finished);
    if (!finished()) DeliverInput();
    if (!finished()) PaintInvalidWindows();
    if (!finished()) FireDueTimer();
    if (finished()) break;
    RefreshDisplay();
    WaitForWork(alarm);
  }
}

void StartTimer(const Window& window, int id, int periodMs) {
  StopTimer(window, id);
  gTimers.push_back({window, id, std::max(periodMs, 1), TickCount()});
}

void StopTimer(const Window& window, int id) {
  std::erase_if(gTimers, [&](const Timer& timer) { return timer.id == id && timer.window.Lock() == window.Lock(); });
}

}  // namespace kuv::platform

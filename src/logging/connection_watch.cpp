#include "logging/connection_watch.h"

#include "acquisition/dovel/handler.h"
#include "acquisition/instrument.h"
#include "core/plot_setup.h"
#include "core/services.h"
#include "core/status_panel.h"
#include "core/windows.h"
#include "datafile/data_file.h"
#include "datafile/writers.h"
#include "logging/end_logging.h"
#include "logging/panel_paint.h"
#include "platform/dialog.h"
#include "plots/profile.h"

namespace kuv {
namespace {

using enum InstrumentType;
using platform::TicksSince;

void RecordBreak() { WriteTextRecord("$CONN BREAK", REC_EVENT); }

// In place of the values. An empty text clears its row.
void ShowInValueRows(const std::array<std::string_view, 4>& texts) {
  for (int row = 0; row < std::max(gPlotSetup.channelCount, 4); ++row) {
    FillField(gStatusPanel.Value(row));
    FillField(gStatusPanel.sensorCount[row]);
  }
  for (int row = 0; row < std::ssize(texts); ++row) WriteField(gStatusPanel.Value(row), texts[row], SensorFont());
}

void EndForLostConnection() {
  EndRecording();
  gLogging.drawingEnabled = false;
  gAppWindows.logging.KillTimer(IDT_LOGGING);
  WriteTextRecord("$CONN END  ", REC_EVENT);
  gPorts.gps.Close();
  // From LOG_MONITOR the VKJQ family returns to the main menu. In every other case the program ends.
  if (HasDataFile() || !IsJqFamily()) gLogging.state = LOG_STANDBY;
  if (HasDataFile()) ShowLogState();
  if (!ModelIs(DOVEL)) ShowInValueRows({});
  platform::ShowMessage(
      IsConductivityMeter() ? "NO CONNECTION Press <ENTER> or <OK> to STOP" : "NO CONNECTION Press <ENTER> to STOP",
      "NO CONNECTION", platform::Icon::WARNING);
  EndLogging(Ending::FORCED);
}

// Counts one silent period. False when it was the last that the model gets, and the run has ended.
bool CountMiss(int limit) {
  if (++gInstrumentLink.missCount >= limit) {
    EndForLostConnection();
    return false;
  }
  RecordBreak();
  BreakCurves();
  return true;
}

// How each model's link is watched, at every tick of the one timer. A silence spans many of the instrument's frames,
// so that a frame that is only late is no break.
struct LinkWatch {
  void (*watch)(const LinkWatch&) = nullptr;  // nothing: the link is not watched
  int silenceMs = 0;
  int missLimit = 0;  // silent ticks that end the run; 0: none (a meter times its silence, and the Q5 outlives any)
  std::array<std::string_view, 4> breakTexts{};  // in place of the values; an empty text clears its row
  void (*showBreak)() = nullptr;                 // in place of the texts
};

void ShowBreak(const LinkWatch& watch) {
  if (watch.showBreak != nullptr) return watch.showBreak();
  ShowInValueRows(watch.breakTexts);
}

// For the instruments that send without being asked. A break slows the timer down, and its end undoes that.
void WatchStream(const LinkWatch& watch) {
  if (TicksSince(gInstrumentLink.heardTick) <= watch.silenceMs) {
    if (gInstrumentLink.timerSlowed) SetLinkTimer(LinkTimerPeriod(IsLogging()));
  } else if (CountMiss(watch.missLimit)) {
    ShowBreak(watch);
    SetLinkTimer(gLinkTiming.silenceMs);
    gInstrumentLink.timerSlowed = true;
  }
}

// The magnetometer's reader hands over one sentence a tick.
void WatchJwx(const LinkWatch& watch) {
  gInstrumentLink.jwxReadingWanted = true;
  WatchStream(watch);
}

void ShowQ5Break() {
  FillField(gStatusPanel.value1, gDrawingKit.redBrush);
  FillField(gStatusPanel.value2, gDrawingKit.redBrush);
}

// A break never ends the run of the Q5.
void WatchQ5(const LinkWatch& watch) {
  if (TicksSince(gInstrumentLink.heardTick) > watch.silenceMs) {
    RecordBreak();
    ShowBreak(watch);
  }
  ShowBatteryWhenDue();
}

// The instrument may have lost its settings with its power, so it is told them again on a port opened anew.
void BreakJqLink(const LinkWatch& watch) {
  constexpr int kClosedMs = 200;
  if (!CountMiss(watch.missLimit)) return;
  ShowBreak(watch);
  ReconnectInstrument(kClosedMs);
  SetLinkTimer(LinkTimerPeriod(IsLogging()));
}

void Poll() {
  gPorts.instrument.Purge();
  gInstrumentLink.replyReceived = false;
  gLogging.lastReadingTick = platform::TickCount();
  gPorts.instrument.Write("A");
  gWorkers.pollEvent.Set();
}

// The VKJQ family's watch neither polls nor counts while the wheel reader has the port.
void WatchPolledJq(const LinkWatch& watch) {
  if (gLogging.readerMode != SurveyMode::AUTO) return;
  if (gInstrumentLink.replyReceived) {
    Poll();
  } else if (TicksSince(gLogging.lastReadingTick) > watch.silenceMs) {
    BreakJqLink(watch);
  }
}

void WatchFreeRunningJq(const LinkWatch& watch) {
  if (gLogging.readerMode != SurveyMode::AUTO) return;
  if (TicksSince(gLogging.lastReadingTick) > watch.silenceMs) BreakJqLink(watch);
}

void WatchConductivityMeter(const LinkWatch& watch) {
  constexpr int kPatienceMs = 10000;
  InstrumentLink& link = gInstrumentLink;
  if (TicksSince(link.heardTick) <= watch.silenceMs) return;
  // A frame that the reader still holds ends the silence, and is recorded before any break.
  TakeInFramesOnTheirWay();
  if (TicksSince(link.heardTick) <= watch.silenceMs) return;
  if (HasDataFile() && !link.breakLogged.exchange(true)) {
    RecordBreak();
    link.breakStart = 0;
  }
  BreakCurves();
  ShowBreak(watch);
  if (const Tick start = link.breakStart; start == 0) {
    link.breakStart = platform::TickCount();
  } else if (TicksSince(start) >= kPatienceMs) {
    EndForLostConnection();
  }
}

// After the first silent tick of a stream, the timer ticks once a second, so its limit is about the seconds of
// silence that a run outlives. Each silent tick of the VKJQ family re-opens the port, so its limit is one more than
// the tries it gets.
constexpr LinkWatch kDovelWatch = {WatchStream, gLinkTiming.dovelPeriodMs, 25, {}, ShowDovelBreak};
constexpr LinkWatch kWjkWatch = {WatchStream, 2000, 6, {"   please", "   wait..."}};    // more than twenty sentences
constexpr LinkWatch kJwxWatch = {WatchJwx, 1000, 10, {"", "   please", "   wait..."}};  // eight to ten sentences
// Half as long again as the Q5's timer period, so that one tick alone never reports it.
constexpr LinkWatch kQ5Watch = {WatchQ5, 1500, 0, {}, ShowQ5Break};
// Nine of the family's frames; a try for each poll that is not answered in time.
constexpr LinkWatch kPolledJqWatch = {WatchPolledJq, 500, 6, {"", "   PLEASE", "   WAIT..."}};
// One try, after a second without a frame.
constexpr LinkWatch kFreeRunningJqWatch = {
    WatchFreeRunningJq, gLinkTiming.silenceMs, 2, {"", "   PLEASE", "   WAIT..."}};
constexpr LinkWatch kMeterWatch = {WatchConductivityMeter, gLinkTiming.silenceMs, 0, {"", "Conn Break", "TRYING..."}};
constexpr LinkWatch kUnwatched = {};

const LinkWatch& ThisLinkWatch() {
  if (IsQ5Variant()) return kQ5Watch;
  if (IsJqFamily()) return gInstrumentLink.polled ? kPolledJqWatch : kFreeRunningJqWatch;
  if (ModelIs(QJ3, TYPE5, RIMZJ)) return kUnwatched;
  if (IsConductivityMeter()) return kMeterWatch;
  if (ModelIs(DOVEL)) return kDovelWatch;
  return ModelIs(WJK) ? kWjkWatch : kJwxWatch;
}

}  // namespace

void LoggingOnTimer() {
  const LinkWatch& watch = ThisLinkWatch();
  if (watch.watch != nullptr) watch.watch(watch);
}

}  // namespace kuv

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

// Silent ticks that end a run. After the first, the timer of a model that streams ticks once a second, so its limit
// is about the seconds of silence that a run outlives.
constexpr int kDovelMisses = 25;
constexpr int kWjkMisses = 6;
constexpr int kJwxMisses = 10;
// Each silent tick of the JQ family re-opens the port, so its limit is one more than the tries it gets.
constexpr int kPolledMisses = 6;   // a try for each poll that is not answered in time
constexpr int kFreeRunMisses = 2;  // one try, after a second without a frame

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

void WatchConductivityMeter() {
  constexpr int kPatienceMs = 10000;
  InstrumentLink& link = gInstrumentLink;
  if (TicksSince(link.heardTick) <= gLinkTiming.silenceMs) return;
  if (HasDataFile() && !link.breakLogged.exchange(true)) {
    RecordBreak();
    link.breakStart = 0;
  }
  BreakCurves();
  ShowInValueRows({"", "Conn Break", "TRYING..."});
  if (const Tick start = link.breakStart; start == 0) {
    link.breakStart = platform::TickCount();
  } else if (TicksSince(start) >= kPatienceMs) {
    EndForLostConnection();
  }
}

// For the instruments that send without being asked. A break slows the timer down, and its end undoes that.
void WatchStream(int silenceMs, int missLimit, void (*showBreak)()) {
  if (TicksSince(gInstrumentLink.heardTick) <= silenceMs) {
    if (gInstrumentLink.timerSlowed) SetLinkTimer(LinkTimerPeriod(IsLogging()));
  } else if (CountMiss(missLimit)) {
    showBreak();
    SetLinkTimer(gLinkTiming.silenceMs);
    gInstrumentLink.timerSlowed = true;
  }
}

void WatchQ5() {
  if (TicksSince(gInstrumentLink.heardTick) > gLinkTiming.q5SilenceMs) {
    RecordBreak();
    FillField(gStatusPanel.value1, gDrawingKit.redBrush);
    FillField(gStatusPanel.value2, gDrawingKit.redBrush);
  }
  ShowBatteryWhenDue();
}

// The instrument may have lost its settings with its power, so it is told them again on a port opened anew.
void BreakJqLink(int missLimit) {
  constexpr int kClosedMs = 200;
  if (!CountMiss(missLimit)) return;
  ShowInValueRows({"", "   PLEASE", "   WAIT..."});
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

void WatchJqFamily() {
  if (gLogging.readerMode != SurveyMode::AUTO) return;
  const int silentMs = TicksSince(gLogging.lastReadingTick);
  if (!gInstrumentLink.polled) {
    if (silentMs > gLinkTiming.silenceMs) BreakJqLink(kFreeRunMisses);
  } else if (gInstrumentLink.replyReceived) {
    Poll();
  } else if (silentMs > gLinkTiming.pollTimeoutMs) {
    BreakJqLink(kPolledMisses);
  }
}

}  // namespace

void LoggingOnTimer() {
  switch (gBuildOptions.instrumentType) {
    case DOVEL: return WatchStream(gLinkTiming.dovelPeriodMs, kDovelMisses, ShowDovelBreak);
    case WJK:
      return WatchStream(gLinkTiming.wjkSilenceMs, kWjkMisses, [] { ShowInValueRows({"   please", "   wait..."}); });
    case JWX:
      gInstrumentLink.jwxReadingWanted = true;
      return WatchStream(gLinkTiming.jwxSilenceMs, kJwxMisses, [] {
        ShowInValueRows({"", "   please", "   wait..."});
      });
    case JQ:
    case JQVQ7: return IsQ5Variant() ? WatchQ5() : WatchJqFamily();
    case QJ3:
    case TYPE5:
    case RIMZJ: return;
    default: return WatchConductivityMeter();
  }
}

}  // namespace kuv

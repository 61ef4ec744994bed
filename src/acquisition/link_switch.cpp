/*
 * Switches the instrument's link between stand-by and logging, and changes its gain. The survey
 * mode decides the way: wheel mode swaps one reader thread for the other, and Auto mode on a link
 * that doesn't run free is paced by the timer. Entering or leaving wheel mode needs a command that
 * can fail; ResumeNormalLink brings back the normal reader and its timer without sending one.
 */
#include "acquisition/link_switch.h"

#include "acquisition/handshake.h"
#include "acquisition/instrument.h"
#include "core/run_state.h"
#include "core/services.h"
#include "core/status_panel.h"
#include "core/windows.h"

namespace kuv {
namespace {

constexpr int kWheelReadingsPerBeep = 5;

void HandOverEvery(int frames) {
  gInstrumentLink.framesPerMessage = frames;
  // Counting starts anew, so frames counted at the former pace don't shorten the first wait.
  gInstrumentLink.frameCount = 0;
}

void HandOverQ5Every(int frames) {
  gPorts.instrument.PurgeInput();
  gInstrumentLink.q5FrameCount = 0;
  gInstrumentLink.q5FramesPerMessage = frames;
}

void RearmPoll() {
  gInstrumentLink.replyReceived = true;
  gLogging.lastReadingTick = platform::TickCount();
}

void RestartReader(platform::Thread& reader) {
  reader.Suspend();
  // Purged while the thread stands still, so that it doesn't go on with bytes from before the
  // switch.
  gPorts.instrument.Purge();
  reader.Resume();
}

bool EnterWheelMode() {
  gInstrumentLink.replyReceived = false;
  gAppWindows.logging.KillTimer(IDT_LOGGING);
  gWorkers.pollEvent.Reset();
  // The normal reader stops before the command and the second one starts after it, so the two
  // don't read the port at once. If the command fails, the timer and the normal reader stay
  // stopped until ResumeNormalLink.
  gWorkers.readerThread.Suspend();
  if (!SendInstrumentCommand(gInstrumentLink.gainCode, kWheelMode)) return false;
  RestartReader(gWorkers.secondReaderThread);
  return true;
}

// The reader of stand-by, under the connection watch.
void ResumeNormalReader() {
  RearmPoll();
  gWorkers.readerThread.Resume();
  SetLinkTimer(LinkTimerPeriod(false));
}

bool LeaveWheelMode() {
  gWorkers.secondReaderThread.Suspend();
  if (!SendInstrumentCommand(gInstrumentLink.gainCode, kNormalMode)) return false;
  ResumeNormalReader();
  return true;
}

void PaceByTimer(bool logging) {
  SetLinkTimer(logging ? LinkTimerPeriod(true) : gLinkTiming.pollPeriodMs);
  if (!logging) return;
  if (!ModelIs(InstrumentType::JQVQ7)) RestartReader(gWorkers.readerThread);
  RearmPoll();
  // Clears the standing request of stand-by, so that the first sentence logged is one asked for
  // after the switch.
  gInstrumentLink.jwxReadingWanted = false;
}

}  // namespace

bool SwitchLinkToLogging() {
  const SurveyMode mode = gSettings.surveyMode;
  if (IsQ5Variant()) {
    HandOverQ5Every(gSettings.q5Decimation);
    return true;
  }
  // Where the instrument sets the pace, Auto mode takes every n-th frame.
  HandOverEvery(mode == SurveyMode::AUTO && RunsFree() ? gInstrumentLink.framesPerReading : 1);
  if (mode == SurveyMode::WHEEL) gInstrumentLink.readingsPerSecond = kWheelReadingsPerBeep;
  if (mode == SurveyMode::MANUAL) gInstrumentLink.readingsPerSecond = 1;
  if (IsConductivityMeter()) {
    gInstrumentLink.heardTick = platform::TickCount();
    return true;
  }
  if (mode == SurveyMode::WHEEL) return EnterWheelMode();
  if (mode == SurveyMode::MANUAL) RestartReader(gWorkers.readerThread);
  if (mode == SurveyMode::AUTO && !RunsFree()) PaceByTimer(true);
  return true;
}

bool SwitchLinkToStandby() {
  gLogging.readerMode = SurveyMode::AUTO;
  gInstrumentLink.jwxReadingWanted = true;
  HandOverEvery(1);
  ResetQ5();
  if (IsQ5Variant() || IsConductivityMeter()) return true;
  // The survey mode must still be that of the run that is ending, or the wheel's reader is left
  // running.
  if (gSettings.surveyMode == SurveyMode::WHEEL) return LeaveWheelMode();
  if (gSettings.surveyMode == SurveyMode::AUTO && !RunsFree()) PaceByTimer(false);
  return true;
}

void ResumeNormalLink() {
  gLogging.readerMode = SurveyMode::AUTO;
  HandOverEvery(1);
  gWorkers.secondReaderThread.Suspend();
  ResumeNormalReader();
}

void ResetQ5() {
  if (IsQ5Variant()) HandOverQ5Every(1);
}

void SwitchGain(char gainCode) {
  constexpr int kReopeningMs = 70;
  constexpr int kSettlingMs = 1000;  // the instrument takes that long to measure at its new gain
  if (!gSettings.instrumentEnabled || gInstrumentLink.gainCode == gainCode) return;
  // Stored before the reconnection, because the handshake command takes the gain from here.
  gInstrumentLink.gainCode = gainCode;
  gAppWindows.logging.KillTimer(IDT_LOGGING);
  FillField(gStatusPanel.value2);
  ShowField(gStatusPanel.value1, "Please Wait...", gDrawingKit.fontBold);
  ReconnectInstrument(kReopeningMs, kReopeningMs);
  DelayMs(kSettlingMs);
  SetLinkTimer(gLinkTiming.pollPeriodMs);
}

}  // namespace kuv

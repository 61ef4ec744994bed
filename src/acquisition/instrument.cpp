/*
 * Starts, stops and reconnects the build's instrument through the InstrumentModule that its type
 * selects. StartInstrument connects the ports, resets the shared link state, prepares the module
 * and only then starts the instrument's readers and the timer. gInstrumentLink, gPorts and
 * gWorkers carry the state between these steps, so their order matters. The rest sets the timer's
 * pace and handles a change of station or a redraw.
 */
#include "acquisition/instrument.h"

#include <algorithm>

#include "acquisition/conductivity/module.h"
#include "acquisition/dovel/module.h"
#include "acquisition/hand_over.h"
#include "acquisition/handshake.h"
#include "acquisition/jq/module.h"
#include "acquisition/jqvq7/module.h"
#include "acquisition/jwx/module.h"
#include "acquisition/module.h"
#include "acquisition/ports.h"
#include "acquisition/q5/module.h"
#include "acquisition/qzvq7/module.h"
#include "acquisition/wjk/module.h"
#include "core/feed_framer.h"
#include "core/models.h"
#include "core/services.h"
#include "core/windows.h"
#include "platform/dialog.h"
#include "platform/window.h"

namespace kuv {
namespace {

using enum InstrumentType;

struct Instrument {
  InstrumentType type;
  InstrumentModule (*module)();
};

// ThisInstrument relies on finding its type here, so each type that a build can have needs a row.
constexpr Instrument kInstruments[] = {
    {DOVEL, DovelModule},
    {WJK, WjkModule},
    {JWX, JwxModule},
    {JQ, JqModule},
    {JQVQ7, JqVq7Module},
    {ZJ, ConductivityModule},
    {QZB, ConductivityModule},
    {QZDD, ConductivityModule},
    {QZ, QzModule},
    {QJ3, ConductivityModule},
    {TYPE5, ConductivityModule},
    {RIMZJ, RimZjModule},
    {QZVQ7, QzVq7Module},
};

// The VKJQ-VQ7 build serves it in place of the VKJQ-VQ7 when the operator chooses it.
constexpr Instrument kQ5Variant = {JQVQ7, Q5Module};

const Instrument& ThisInstrument() {
  if (IsQ5Variant()) return kQ5Variant;
  return *std::ranges::find(kInstruments, gBuildOptions.instrumentType, &Instrument::type);
}

InstrumentModule ThisModule() { return ThisInstrument().module(); }

// A module leaves null the steps it has no use for; the Dovel's, for one, has no `abandon`.
void CallIfAny(void (*step)()) {
  if (step != nullptr) step();
}

bool IsSimulatedWjk() { return ModelIs(WJK) && gBuildOptions.wjkSimulator; }

bool ConnectInstrument() {
  if (!IsSimulatedWjk() && !OpenInstrumentPort()) {
    // A model without a port name fails silently.
    const std::string name(ThisModel().names.portName);
    if (!name.empty()) platform::ShowMessage("Cannot open " + name + " port", "Serial Port");
    return false;
  }
  if (const auto checkLink = ThisModule().checkLink; checkLink == nullptr || checkLink()) return true;
  platform::ShowMessage("Instrument OFF or Disconnected", "Connection");
  return false;
}

// Each thread gets its own handle of the port, so an old one never finds itself reading a reopened port.
void StartOn(const platform::SerialPort& port, platform::Thread& thread, ReaderThread routine,
             platform::Thread::Begin begin = platform::Thread::Begin::RUNNING) {
  if (routine != nullptr) thread.Start([routine, port] { routine(port); }, begin);
}

void StartReaders() {
  // Clears what the handshake left in the input, before a framer can take it for data.
  gPorts.instrument.PurgeInput();
  gWorkers.pollEvent.Reset();
  // No poll is outstanding yet.
  gInstrumentLink.replyReceived = true;
  StartOn(gPorts.instrument, gWorkers.readerThread, ThisModule().reader);
  // Suspended, so that the two readers don't both take bytes from the one port.
  StartOn(gPorts.instrument, gWorkers.secondReaderThread, ThisModule().wheelReader, platform::Thread::Begin::SUSPENDED);
}

void StopReaders() {
  // Closed first, so that neither thread is stopped with its port still open.
  gPorts.instrument.Close();
  gWorkers.readerThread.Stop();
  gWorkers.secondReaderThread.Stop();
}

bool ConnectMarker() {
  if (!HasOwnMarkerPort()) return true;
  if (!OpenExtMarkerPort()) {
    platform::ShowMessage("Cannot open Ext.Marker port", "Serial Port");
    return false;
  }
  StartOn(gPorts.marker, gWorkers.markerThread, ExtMarkerThread);
  return true;
}

// Both ticks start at the present moment, so silence is measured from the start of the run.
// `polled` is left alone, as the handshake may just have set it.
void ResetLink() {
  InstrumentLink& link = gInstrumentLink;
  link.frameCount = 0;
  link.framesPerMessage = 1;
  link.q5FrameCount = 0;
  link.q5FramesPerMessage = 1;
  link.jwxReadingWanted = true;
  gLogging.lastReadingTick = platform::TickCount();
  NoteFrameHeard(gLogging.lastReadingTick);
}

}  // namespace

bool StartInstrument() {
  constexpr int kSettleMs = 100;       // for an instrument that the port's opening has just woken
  constexpr int kReadersStartMs = 50;  // for the readers to be at their ports before the run goes on
  gInstrumentLink.markerLineStatus = 0;
  // The instrument comes first: when it fails, the marker port isn't opened.
  if (!ConnectInstrument() || !ConnectMarker()) return false;
  if (!IsConductivityMeter() && !IsQ5Variant()) DelayMs(kSettleMs);

  const InstrumentModule module = ThisModule();
  gLogging.instrumentPhase = module.firstPhase;
  ResetLink();
  CallIfAny(module.prepare);
  StartReaders();
  // The simulated gradiometer feeds itself, and the Q5 keeps a pace of its own.
  const bool timed = module.reader != nullptr && !IsSimulatedWjk();
  if (timed) SetLinkTimer(LinkTimerPeriod(false));
  if (timed && !IsQ5Variant()) DelayMs(kReadersStartMs);
  return true;
}

// Also clears up after a start that failed halfway. The average is dropped only after the readers
// have been stopped.
void StopInstrument() {
  gAppWindows.logging.KillTimer(IDT_LOGGING);
  StopReaders();
  gPorts.marker.Close();
  gWorkers.markerThread.Stop();
  gPorts.output.Close();
  CallIfAny(ThisModule().dropAverage);
  CallIfAny(ThisModule().abandon);
}

// Neither `prepare` nor ResetLink runs again, so the module's state carries over. The command
// reads the port itself and so has to finish before StartReaders; with the port open and no answer
// it takes about 3 * (40 + 1000) = 3120 ms.
void ReconnectInstrument(int closedMs, int openedMs) {
  StopReaders();
  DelayMs(closedMs);
  OpenInstrumentPort();
  if (openedMs > 0) DelayMs(openedMs);
  SendInstrumentCommand(gInstrumentLink.gainCode, kNormalMode);
  StartReaders();
}

bool RunsFree() { return IsConductivityMeter() || (IsJqFamily() && !gInstrumentLink.polled); }

// The first match wins: a free-running link keeps silenceMs even in an automatic survey, and
// readingIntervalMs replaces the model's own period only while logging.
int LinkTimerPeriod(bool logging) {
  if (RunsFree() || IsQ5Variant()) return gLinkTiming.silenceMs;
  if (logging && gSettings.surveyMode == SurveyMode::AUTO) return gSettings.readingIntervalMs;
  return ModelIs(DOVEL) ? gLinkTiming.dovelPeriodMs : gLinkTiming.pollPeriodMs;
}

void SetLinkTimer(int periodMs) {
  gAppWindows.logging.SetTimer(IDT_LOGGING, periodMs);
  gInstrumentLink.timerSlowed = false;
}

void TakeInFramesOnTheirWay() {
  constexpr int kReaderWakesMs = 10;  // after the silence, on a busy host
  // Fixed once, so later frames can't prolong the wait: with `now` at 500, a frame stamped 495 is
  // waited for, while 0 or 503 ends it.
  const Tick now = platform::TickCount();
  const auto taken = [now] {
    const Tick next = gInstrumentLink.frameOnItsWay;
    return next == 0 || platform::TicksBetween(now, next) > 0;
  };
  platform::ServeSendsUntil(taken, kBurstEndsMs + kReaderWakesMs);
}

void RestartStations() {
  // For the Dovel, this makes the next recorded frame begin a scan.
  gStation.started = false;
  gStation.readingIndex = 0;
  CallIfAny(ThisModule().dropAverage);
}

void RedrawLineProfile() { CallIfAny(ThisModule().replayLine); }

}  // namespace kuv

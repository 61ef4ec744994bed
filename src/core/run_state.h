// The records that the parts of a logging run share.
//
// The user-interface thread owns them. The members that a reader thread also uses are atomic, and no others are.
#pragma once

#include <array>
#include <atomic>
#include <string>

#include "core/settings.h"
#include "platform/clock.h"
#include "platform/serial_port.h"
#include "platform/thread.h"

namespace kuv {

using platform::Tick;

enum LogState : int {
  LOG_STANDBY = -1,  // a data file is open, but nothing is recorded
  LOG_MONITOR = 0,   // readings and positions are only shown
  LOG_LOGGING = 1,
};

enum class InstrumentPhase { NULLING = -1, NORMALIZATION, MEASURING };

struct Logging {
  std::atomic<LogState> state = LOG_MONITOR;
  bool loggingActive = false;     // from the run's first check until its end
  bool loggingViewShown = false;  // the logging window belongs on the screen, even while map options hide it
  bool screenClosed = true;       // no run has got as far as its screen
  bool mapShown = false;          // or else the profile
  bool drawingEnabled = true;     // false while a command has put the plot's image aside
  // WHEEL while the wheel reader has the port, and the JQ family's watch neither polls nor counts; else AUTO.
  SurveyMode readerMode = SurveyMode::AUTO;
  SurveyMode modeAtStart = SurveyMode::AUTO;
  int readingsPerStation = 1;
  bool stationAveraging = false;
  InstrumentPhase instrumentPhase = InstrumentPhase::MEASURING;
  // What the JQ family's watch measures silence from: on a polled link the last poll, whose tick the reading
  // carries; on any other link the last frame. A restart of the link sets it too, and ForgiveSilence.
  std::atomic<Tick> lastReadingTick = 0;
  std::array<bool, 4> dovelScanSeen = {};  // by channel
};

inline Logging gLogging;

inline bool IsLogging() { return gLogging.state == LOG_LOGGING; }

// After work on the user-interface thread that holds up every reading for a while, such as a slow map redraw: the
// JQ family's watch measures silence from now, so that the wait is not taken for a silent instrument.
inline void ForgiveSilence() { gLogging.lastReadingTick = platform::TickCount(); }

// Milliseconds. A silence spans many of the instrument's frames, so that a frame that is only late is no break.
struct LinkTiming {
  int pollPeriodMs = 70;    // a poll at each tick, a little slower than the JQ family's frames (55 ms)
  int silenceMs = 1000;     // ten frames of a conductivity meter, twenty of the QZ-VQ7; the timer's period in a break
  int dovelPeriodMs = 200;  // two scans of the Dovel array
};

inline constexpr LinkTiming gLinkTiming;

struct InstrumentLink {
  // Pacing.
  float framePeriod = 91;  // milliseconds
  int framesPerReading = 1;
  int readingsPerSecond = 1;  // between beeps
  std::atomic<int> frameCount = 0;
  std::atomic<int> framesPerMessage = 1;
  std::atomic<int> q5FrameCount = 0;
  std::atomic<int> q5FramesPerMessage = 1;
  std::atomic<bool> jwxReadingWanted = true;

  // Settled before the reader starts.
  int frameLength = 12;
  int jwxMinLength = 0;
  bool markerOnInstrumentPort = false;  // the external marker's line is read by the instrument's reader
  std::atomic<bool> polled = true;
  char gainCode = 'H';

  // The connection watch. Each frame stamps heardTick and clears the next three.
  std::atomic<Tick> heardTick = 0;
  std::atomic<int> missCount = 0;
  std::atomic<bool> breakLogged = false;
  std::atomic<Tick> breakStart = 0;  // 0 outside a break
  std::atomic<bool> replyReceived = false;
  bool timerSlowed = false;  // by a break

  // The tick of the oldest frame that the reader has not handed over yet: one that it is handing over, one that the
  // end of its burst will settle, or one that the byte it is taking in may end. 0 for none.
  std::atomic<Tick> frameOnItsWay = 0;

  std::atomic<unsigned> markerLineStatus = 0;
};

inline InstrumentLink gInstrumentLink;

struct Station {
  double value = 0;
  bool started = false;  // the station in force has had a reading, so the next one moves on
  int readingIndex = 0;  // readings recorded so far at a station that takes several
};

inline Station gStation;

// In Manual mode each press of the trigger records one reading.
enum class Latch { HELD = -1, RELEASED, RECORD };

struct Trigger {
  Latch latch = Latch::RELEASED;
  std::atomic<bool> markerKeyDown = false;
  int jwxMarkCount = 0;  // sentences still to be marked
};

inline Trigger gTrigger;

struct ReadingDisplay {
  int beepCount = 0;  // readings since the last beep
  Tick batteryShownTick = static_cast<Tick>(-190000);
  int powerStatus = 100;  // the handheld's battery, in percent
  bool speedBarShown = true;
};

inline ReadingDisplay gReadingDisplay;

// One frame of a conductivity meter. Slots 0 and 1 are conductivity, 2 and 3 in-phase, vertical before
// horizontal; 4 to 7 are the same for a second coil pair. The VKQJ-3 has V10, V20, V40, H10, H20, H40 instead.
struct ChannelSlots {
  std::array<bool, kChannels> present = {};
  std::array<float, kChannels> value = {};

  void Set(int slot, float measured) {
    present.at(slot) = true;
    value.at(slot) = measured;
  }
};

// Pairs count from 0.
constexpr int ConductivitySlot(int pair, bool vertical) { return 4 * pair + (vertical ? 0 : 1); }
constexpr int InphaseSlot(int pair, bool vertical) { return ConductivitySlot(pair, vertical) + 2; }

// The line of a GPS receiver, or the block of a total station, that is being handled.
struct GpsSentence {
  std::string text;
  Tick tick = 0;  // of its first character
  Tick lastPositionTick = 0;
  bool gsaPending = false;
  int recordedCount = 0;  // positions recorded in this run
};

inline GpsSentence gGpsSentence;

struct SerialPorts {
  platform::SerialPort instrument;
  platform::SerialPort gps;
  platform::SerialPort output;
  platform::SerialPort marker;
};

inline SerialPorts gPorts;

struct Workers {
  platform::Event pollEvent;  // lets a polled reader take one frame
  std::atomic<bool> keepAwake = false;
  platform::Thread readerThread;
  platform::Thread secondReaderThread;  // the wheel reader, parked outside wheel mode
  platform::Thread gpsThread;
  platform::Thread markerThread;
  platform::Thread keepAwakeThread;
};

inline Workers gWorkers;

}  // namespace kuv

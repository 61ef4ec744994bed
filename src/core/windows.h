// The program's windows, and the messages that bring readings and positions to them.
#pragma once

#include <array>

#include "platform/control.h"
#include "platform/window.h"

namespace kuv {

struct AppWindows {
  platform::Window main;
  platform::Window logging;
  platform::Window monitor;
  platform::Window mapOptions;
  platform::Window profileOptions;  // exists only while it is shown
};

inline AppWindows gAppWindows;

// The children of the logging window.
struct LoggingWindows {
  static constexpr int firstButton = 0;
  static constexpr int buttonLimit = 4;
  // In the monitor's set.
  static constexpr int fileButton = 0;
  static constexpr int nullButton = 1;
  static constexpr int menuButton = 3;

  platform::Window curve;  // the profile or the map
  platform::Window speedbar;
  platform::Window bars;
  platform::Window barQ;  // the conductivity meters have these two in place of `bars`
  platform::Window barI;
  std::array<platform::Control, buttonLimit> monitorButtons;
  std::array<platform::Control, buttonLimit> standbyButtons;
  platform::Control pause;
  int focusButton = 0;  // the one that Enter presses
};

inline LoggingWindows gLogWindows;

// The command of a disabled button does not run by key or Enter either: see ButtonIsEnabled.
inline void EnableMonitorButton(int index, bool enabled) { gLogWindows.monitorButtons.at(index).Enable(enabled); }

// The logging window's timer, and the only one.
inline constexpr int IDT_LOGGING = 1;

// To the logging window. Each ..._READING carries an InstrumentFrame.
enum : platform::MessageId {
  UM_JQVQ7_READING = platform::kUserMessage + 10,
  UM_GPS_POSITION,
  UM_CONDUCTIVITY_READING,
  UM_JQ_READING,
  UM_JWX_READING,
  UM_RTS_POSITION,
  UM_GPS_DOP,
  UM_GPS_SENTENCE,
  UM_WJK_READING,
  UM_QZVQ7_READING,
  UM_DOVEL_READING,
  UM_Q5_READING,
  UM_DATA_FILE_ERROR,
  UM_RTS_BLOCK,  // a total station's block, whole or as far as it has come
};

}  // namespace kuv

// What the rest of the logger needs to know of an instrument. Each instrument's folder defines one of these.
#pragma once

#include "core/run_state.h"

namespace kuv {

using ReaderThread = void (*)(const platform::SerialPort& port);

// A member that the instrument has no use for stays null.
struct InstrumentModule {
  bool (*checkLink)() = nullptr;  // once the port is open; false when the instrument does not answer
  void (*prepare)() = nullptr;    // then, before the readers start
  ReaderThread reader = nullptr;
  ReaderThread wheelReader = nullptr;
  InstrumentPhase firstPhase = InstrumentPhase::MEASURING;
  void (*replayLine)() = nullptr;   // draws the current line's profile from the data file
  void (*dropAverage)() = nullptr;  // when a line, a station or a run begins
  void (*abandon)() = nullptr;      // at the end of a run: undoes a calibration or nulling that has not finished
};

}  // namespace kuv

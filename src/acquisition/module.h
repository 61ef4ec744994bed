// What the rest of the logger needs to know of an instrument. Each instrument's folder defines one of these.
//
// A folder's files divide at the thread boundary. frame, sentence and decoder hold the framer and the decoder,
// which are pure, beside their callers with the setup in force. reader runs on the reader threads and hands frames
// over. The others run on the user-interface thread: handler turns a frame into a reading, and module holds this
// table, the steps around the readers and the redraw of a line from the data file.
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

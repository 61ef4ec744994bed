// A robotic total station on the GPS port, in place of a receiver. It reports grid positions, which are shown
// and followed on the map as they come, without an offset, a warning mask or a place in the track.
//
// The reader hands over what it finds, a position at the end of the line that completes it, from there on its block
// as far as it has come at each line end, and the block whole once the next one begins, and goes on at once. So
// they travel with their messages, and are converted and recorded only here, on the user-interface thread.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/serial_port.h"
#include "positioning/ground.h"

namespace kuv {

// Travels with UM_RTS_POSITION, and is put here just before its handler runs.
struct RtsPosition {
  GroundPoint reported;     // in the station's unit
  platform::Tick tick = 0;  // of its block's '>'
};

inline RtsPosition gRtsPosition;

// Travels with UM_RTS_BLOCK, and is put here just before its handler runs. A block that holds a position comes
// once at each of its line ends from that position on, as far as it has come, and once more whole when the next
// block begins.
struct RtsBlock {
  std::string text;          // as the data file keeps it
  platform::Tick tick = 0;   // of its '>'
  std::uint64_t number = 0;  // among the blocks that the station began since the program started
  bool whole = false;
};

inline RtsBlock gRtsBlock;

void RtsReaderThread(const platform::SerialPort& port);

// The speed is that between the '>' of two blocks. The first position of a run gives the map its origin.
void LoggingOnRtsPosition();

// Records a whole block while logging, with the tick of its '>', and keeps the block under way. A block's record
// holds the count of the run's blocks, itself included; one that was not written is not counted.
void LoggingOnRtsBlock();

// When logging stops, the block under way was shown as the station's position, and no '>' may come to tell that
// it is whole: it is recorded as far as it has come, if it holds a position, and only once.
void RecordRtsBlockUnderWay();

// At the end of a run: the next run's blocks are its own.
void ForgetRtsBlocks();

}  // namespace kuv

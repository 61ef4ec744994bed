// A robotic total station on the GPS port, in place of a receiver. It reports grid positions, which are shown
// and followed on the map as they come, without an offset, a warning mask or a place in the track.
//
// The reader hands over what it finds, a position at the end of the line that completes it and a block once the
// next one begins, and goes on at once. So both travel with their messages, and are converted only here.
#pragma once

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

void RtsReaderThread(const platform::SerialPort& port);

// The speed is that between the '>' of two blocks. The first position of a run gives the map its origin.
void LoggingOnRtsPosition();

// Records the block in gGpsSentence, which came as a GpsLine with UM_RTS_BLOCK, with the tick of its '>'.
// While logging only. A block's record holds the count of the run's blocks, itself included; one that was not written
// is not counted.
void LoggingOnRtsBlock();

}  // namespace kuv

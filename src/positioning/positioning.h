// Positioning, from the start of a run to its end.
#pragma once

#include "platform/serial_port.h"

namespace kuv {

// Sizes the track store by the free memory, and sets up the map. Returns the positions that the track has room
// for, which is 0 when there is too little memory for a survey.
int PrepareTrackBuffers();

// That, and a fix of the run's own. Too little memory for the track ends the program; less than the full room
// only warns.
void PreparePositioning();

// The reader for the input type, on its own handle of the port.
void StartGpsReader(const platform::SerialPort& port);

// Once the track has no room left, the run cannot go on: it ends with the program, after its last records.
void StopWhenTrackIsFull();

// Closes the GPS port, and ends the thread that reads it.
void StopGpsReader();

// That, and forgets the run's fixes, its track and the external positions.
void StopPositioning();

}  // namespace kuv

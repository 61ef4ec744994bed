// Positioning, from the start of a run to its end.
#pragma once

namespace kuv {

// Sizes the track store by the free memory, and sets up the map. Returns the positions that the track has room
// for, which is 0 when there is too little memory for a survey.
int PrepareTrackBuffers();

// Closes the GPS port, and ends the thread that reads it.
void StopGpsReader();

// That, and forgets the run's fixes, its track and the external positions.
void StopPositioning();

}  // namespace kuv

// The steps that the reading handlers of all models are made of.
#pragma once

#include <string>

#include "core/run_state.h"
#include "platform/geometry.h"

namespace kuv {

// Moves the trigger latch, and says whether the frame is to be recorded: while logging, every frame, but in
// Manual mode only the first of each press. An average that has begun takes every frame, as Auto mode does.
bool LatchTrigger(bool marked, bool averaging = false);

// Records the frame with the tick of gInstrumentFrame. Its first byte stays, but a station's further readings are
// led by '2' to '6'.
bool WriteStationReading(std::string frame);

// Counts a recorded reading towards the next beep.
void BeepForReading();

// Counts a recorded reading, and shows the station. True when the reading was the first of its station.
bool AdvanceStation();

// The trigger that takes a reading in Manual mode is no marker, so while logging it shows none.
bool MarkerIsShown(bool marked, bool averaging = false);
void ShowMarker(bool shown);

// "Mode:V", "Mode:H" or "Mode:B".
void ShowDipoleMode();

// The progress of an average.
void ShowSampleCount(const platform::Rect& field, int count);

}  // namespace kuv

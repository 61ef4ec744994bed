// What is known of the antenna, or of the total station's prism, from one position to the next.
#pragma once

#include <optional>

#include "positioning/ground.h"

namespace kuv {

struct GpsFix {
  // As last reported. Until then they give no cause for a red light, and nor does a DOP that the last sentence
  // left empty: an older one would judge the fix by what it no longer is.
  int satellites = 20;
  int quality = 10;
  std::optional<float> dop;

  bool firstFixSeen = false;  // of this run; it has given the map its origin
  GroundPoint position;       // the last that was accepted
  double time = 0;            // of that position, in seconds of the day
  float speed = 0;            // working units per second

  // The fixes in a row that were too far from `position`, but near each other.
  int farCount = 0;
  GroundPoint farPosition;

  bool statusOnA = false;  // the light that shows the status of the next sentence; the other one is white
};

inline GpsFix gGpsFix;

// How a usable fix moves the antenna on from `position`.
//
// A fix more than 1000 units away is an outlier, and is dropped. The third in a row that far away, each near
// the one before, is taken to be where the antenna really is: after a drive, a bad first fix, or a step across
// a zone boundary. It starts afresh, like the first fix of a run: with no step, and so no speed.
enum class StepKind { FIRST, ON, FRESH_START, DROPPED };

struct AntennaStep {
  StepKind kind = StepKind::FIRST;
  GroundPoint from;   // the position before; at a start the new one itself
  double length = 1;  // of the step; a start counts 1, which is enough to show it on the map
};

// Updates the fix for an accepted step, speed and all, and counts the far ones.
AntennaStep TakeAntennaStep(GpsFix& fix, GroundPoint antenna, double secondOfDay);

}  // namespace kuv

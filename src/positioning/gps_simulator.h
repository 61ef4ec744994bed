// A walk for trying the logger at a desk, which only a build switch turns on. Each usable position is moved
// along parallel lines over the real one, and the lines recorded while logging carry the moved coordinates.
#pragma once

#include "platform/clock.h"
#include "positioning/gps_report.h"

namespace kuv {

struct GpsSimulator {
  int headingDeg = 10;  // of the lines: 0, 5, 10, 30, 45, 60, 90, -60, -45 or -30
  float lineLength = 20;
  double lineSpacing = 1;  // metres

  // The walk so far. It goes on from one run to the next.
  struct RunState {
    bool initialised = false;
    double stepDeg = 0;
    float stepM = 0;
    float along = 0;  // metres along the line
    double northDeg = 0;
    double eastDeg = 0;
    double lineOffset = 0;  // metres to the east, from line to line
  } runState;
};

inline GpsSimulator gGpsSimulator;

// Moves the place on while logging, and by the walk so far in any state. False when this step turned at the
// end of a line.
bool SimulateGpsStep(GpsSimulator& simulator, bool logging, Geodetic& place);

// The switch is on, and the sentences give latitude and longitude.
bool IsSimulatingPositions();

// For a usable fix of gGpsSentence: moves it, and while logging records the changed line in place of the one
// that came, stamped `handled`: the tick at which the position's handler began.
void SimulatePosition(GpsReport& report, platform::Tick handled);

}  // namespace kuv

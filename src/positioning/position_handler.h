// The handlers of the lines that the sentence check passes on, with the line in gGpsSentence.
#pragma once

namespace kuv {

// Shows what the position sentence says and, for a usable fix, moves the antenna: the speed, the sensor's
// place in the track while logging, and the map.
void LoggingOnGpsPosition();

// The PDOP of the GSA line that follows a decoded position, for GGA/GSA.
void LoggingOnGpsDop();

}  // namespace kuv

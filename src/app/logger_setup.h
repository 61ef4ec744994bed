// How the handheld works with the instrument and the operator: ports, units, keys and sound.
#pragma once

namespace kuv {

// True when the operator had the settings reset to their defaults: the configuration file, calibration and all,
// is then gone, and the program has to end before anything saves it again.
bool RunLoggerSetup();

}  // namespace kuv

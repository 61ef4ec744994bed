// A robotic total station that follows the prism over the walk, in the unit that the settings give it.
#pragma once

#include <memory>
#include <string>

#include "bench/simulator.h"
#include "core/settings.h"
#include "positioning/ground.h"

namespace kuv::bench {

// One block: '>' and a point number, then the northing, the easting and the height, each on a line of its own.
std::string TotalStationBlock(int point, GroundPoint position, double height);

std::unique_ptr<Simulator> SimulateTotalStation(const Settings& settings);

}  // namespace kuv::bench

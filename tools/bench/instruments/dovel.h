// A Dovel array.
#pragma once

#include <memory>
#include <string>

#include "bench/simulator.h"

namespace kuv::bench {

// Channels count from 1, as on the screen. The value is rounded to the array's steps of 0.128.
std::string DovelFrameOf(int channel, double value);

std::unique_ptr<Simulator> SimulateDovel();

}  // namespace kuv::bench

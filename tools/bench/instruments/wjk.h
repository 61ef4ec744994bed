// A WJK gradiometer.
#pragma once

#include <memory>

#include "bench/simulator.h"

namespace kuv::bench {

std::unique_ptr<Simulator> SimulateWjk(int sensors);

}  // namespace kuv::bench

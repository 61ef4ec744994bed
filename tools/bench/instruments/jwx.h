// A JWX magnetometer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bench/simulator.h"

namespace kuv::bench {

struct JwxSensor {
  double field = 0;  // nT
  int count = 0;
  bool valid = true;
};

// With its CR LF.
std::string JwxLine(const std::vector<JwxSensor>& sensors);

std::unique_ptr<Simulator> SimulateJwx(int sensors);

}  // namespace kuv::bench

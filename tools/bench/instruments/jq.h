// A VKJQ.
#pragma once

#include <memory>
#include <string>

#include "bench/instruments/vk_family.h"

namespace kuv::bench {

// With its CR: the two fields in five characters each, and the battery in tenths of a volt.
std::string JqLine(char letter, int status, int first, int second, int battery = 125);

std::unique_ptr<Simulator> SimulateJq();

}  // namespace kuv::bench

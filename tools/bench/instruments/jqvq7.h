// A VKJQ-VQ7, and the Q5 that its program also serves.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "bench/instruments/vk_family.h"

namespace kuv::bench {

// With its end mark. The counts and the reference are big-endian words on the wire.
std::string JqVq7Frame(char letter, std::uint8_t range, const std::array<std::int16_t, 4>& counts,
                       std::int16_t reference, std::uint8_t battery = 80);

std::unique_ptr<Simulator> SimulateJqVq7(VkLink link);

// 0x03 and two little-endian counts.
std::string Q5Frame(std::int16_t first, std::int16_t second);

std::unique_ptr<Simulator> SimulateQ5();

}  // namespace kuv::bench

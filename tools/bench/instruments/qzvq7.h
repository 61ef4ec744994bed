// A VKQZ-VQ7.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "bench/simulator.h"

namespace kuv::bench {

// The mode byte, with the trigger released and pressed.
inline constexpr int kHorizontal = 2;
inline constexpr int kVertical = 6;
inline constexpr int kHorizontalPressed = 3;
inline constexpr int kVerticalPressed = 7;

// The words in the order of the wire: conductivity and in-phase of pair 2, the same of pair 1, two auxiliaries.
std::string QzVq7Frame(int mode, const std::array<std::uint16_t, 6>& words, char lead = 'T');

// From mS/m and parts per thousand.
std::string QzVq7FrameOf(int mode, double conductivity1, double inphase1, double conductivity2 = 0,
                         double inphase2 = 0);

std::unique_ptr<Simulator> SimulateQzVq7();

}  // namespace kuv::bench

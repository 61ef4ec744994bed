// The conductivity meters that send lines of text. Each is held and switched as the settings expect it to be.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bench/simulator.h"
#include "core/settings.h"

namespace kuv::bench {

// Bits of the status byte. The lowest ones are the range code.
inline constexpr int kMeterTrigger = 64;
inline constexpr int kMeterVertical = 32;     // on the VKQJ-3, horizontal
inline constexpr int kMeterConductivity = 4;  // of the VKQZ-DD and the VKQZ

// With its CR. Only a VKQZ leaves out the second count.
std::string MeterFrame(int status, int first, std::optional<int> second);

std::unique_ptr<Simulator> SimulateZj(const Settings& settings);
std::unique_ptr<Simulator> SimulateQzb(const Settings& settings);
std::unique_ptr<Simulator> SimulateQzDd(const Settings& settings);
std::unique_ptr<Simulator> SimulateQz(const Settings& settings);
std::unique_ptr<Simulator> SimulateQj3(const Settings& settings);
std::unique_ptr<Simulator> SimulateType5(const Settings& settings);

}  // namespace kuv::bench

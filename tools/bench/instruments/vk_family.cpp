/*
 * Decides when a reading is sent: Emit serves the free-running link and the wheel, Answer the
 * polls and commands.
 */
#include "bench/instruments/vk_family.h"

#include <cmath>

namespace kuv::bench {
namespace {

constexpr int kPeriodsPerWheelStep = 4;

}  // namespace

std::string VkInstrument::Emit(double seconds) {
  // In wheel mode every fourth period is a step, whatever the link.
  const bool due = wheel_ ? ++periods_ % kPeriodsPerWheelStep == 0 : link_ == VkLink::FREE_RUNNING;
  return due ? Reading(seconds, TriggerPressedAt(seconds), gain_) : std::string();
}

std::string VkInstrument::Answer(char byte, double seconds) {
  // A mode letter counts only right after a gain letter; any other byte between them drops the
  // command, but the gain has changed already.
  if (commandBegun_ && (byte == 'X' || byte == 'W')) {
    commandBegun_ = false;
    wheel_ = byte == 'W';
    return link_ == VkLink::POLLED ? "OK" : "OV";
  }
  commandBegun_ = byte == 'H' || byte == 'L';
  if (commandBegun_) gain_ = byte;
  const bool polled = link_ == VkLink::POLLED && !wheel_;
  return polled && byte == 'A' ? Reading(seconds, TriggerPressedAt(seconds), gain_) : std::string();
}

bool TriggerPressedAt(double seconds) {
  constexpr double kBetweenFlagsS = 5;
  constexpr double kPressS = 0.4;
  // Pressed for the last 0.4 s of every 5: at 4.7 s, but not at 5.
  return std::fmod(seconds, kBetweenFlagsS) > kBetweenFlagsS - kPressS;
}

}  // namespace kuv::bench

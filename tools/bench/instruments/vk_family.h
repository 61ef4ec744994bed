// What the VKJQ and the VKJQ-VQ7 have in common: a command is a gain letter and a mode letter, and a poll is 'A'.
#pragma once

#include <string>

#include "bench/simulator.h"

namespace kuv::bench {

enum class VkLink { POLLED, FREE_RUNNING };

// Each command is acknowledged with "OK", or "OV" by an instrument that sends of its own accord. 'W' switches to
// wheel mode, in which a reading comes at every step of the wheel; 'X' switches back.
class VkInstrument : public Simulator {
 public:
  explicit VkInstrument(VkLink link, double framePeriodMs) : link_(link), framePeriodMs_(framePeriodMs) {}

  double PeriodMs() const override { return framePeriodMs_; }
  std::string Emit(double seconds) override;
  std::string Answer(char byte, double seconds) override;

 protected:
  // `pressed` while the operator holds the instrument's trigger.
  virtual std::string Reading(double seconds, bool pressed, char gain) = 0;

 private:
  const VkLink link_;
  const double framePeriodMs_;
  char gain_ = 'H';
  bool commandBegun_ = false;
  bool wheel_ = false;
  int periods_ = 0;
};

// The operator presses the trigger at every flag: for a moment every few seconds.
bool TriggerPressedAt(double seconds);

}  // namespace kuv::bench

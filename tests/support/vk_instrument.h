// A VKJQ or VKJQ-VQ7 on the bench's instrument port that answers from a script: each command with "OK" or "OV",
// and each poll with the next reply queued. Frames that it would send of its own accord, a test sends itself.
#pragma once

#include <memory>
#include <string>

#include "bench/instruments/vk_family.h"
#include "bench/operator.h"
#include "bench/pseudo_terminal.h"
#include "bench/simulator.h"

namespace kuv {

class ScriptedVkInstrument {
 public:
  ScriptedVkInstrument(bench::PseudoTerminal& port, bench::VkLink link);

  // Answers the next polls, one each. A poll that finds nothing queued goes unanswered.
  void Queue(const std::string& reply);

  // While muted it answers no poll, as when it has stopped measuring; with `commandsToo` it answers nothing.
  void Mute(bool muted, bool commandsToo = false);

  // Moves the logger's clock on to its next poll, and returns once the reply has been dealt with.
  void AnswerPoll(bench::Operator& logger, const std::string& reply, int periodMs);

  int Polls() const;
  int Answers() const;

  // The commands it has had so far, two letters each, as in "HX HW HX".
  std::string Commands() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
  bench::RunningSimulator running_;
};

}  // namespace kuv

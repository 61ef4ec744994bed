// A simulated instrument or receiver, and running one on a pseudo-terminal at its real pace.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "bench/pseudo_terminal.h"

namespace kuv::bench {

// `seconds` count from the start of the walk.
class Simulator {
 public:
  virtual ~Simulator() = default;

  // What it sends of its own accord, once in each period.
  virtual double PeriodMs() const = 0;
  virtual std::string Emit(double seconds) = 0;

  // What it sends in reply to a byte from the logger.
  virtual std::string Answer(char /*byte*/, double /*seconds*/) { return {}; }
};

// Runs for as long as it lives.
class RunningSimulator {
 public:
  RunningSimulator(PseudoTerminal& port, std::unique_ptr<Simulator> simulator);
  RunningSimulator(const RunningSimulator&) = delete;
  RunningSimulator& operator=(const RunningSimulator&) = delete;
  ~RunningSimulator();

 private:
  PseudoTerminal& port_;
  std::jthread thread_;
};

}  // namespace kuv::bench

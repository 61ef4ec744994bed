#include "bench/simulator.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace kuv::bench {
namespace {

// One walk for all simulators, so that instrument and receiver are at the same place.
double WalkSeconds() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Run(const std::stop_token& stop, PseudoTerminal& port, Simulator& simulator) {
  constexpr double kLongestWaitMs = 50;  // for which stopping may have to wait
  double due = WalkSeconds();
  while (!stop.stop_requested()) {
    const double waitMs = std::clamp((due - WalkSeconds()) * 1000, 0.0, kLongestWaitMs);
    port.Answer(static_cast<int>(std::ceil(waitMs)),
                [&simulator](char byte) { return simulator.Answer(byte, WalkSeconds()); });
    if (WalkSeconds() < due) continue;
    port.Offer(simulator.Emit(due));
    due += simulator.PeriodMs() / 1000;
  }
}

}  // namespace

RunningSimulator::RunningSimulator(PseudoTerminal& port, std::unique_ptr<Simulator> simulator)
    : port_(port),
      thread_([&port, simulator = std::move(simulator)](const std::stop_token& stop) { Run(stop, port, *simulator); }) {
}

RunningSimulator::~RunningSimulator() {
  thread_.request_stop();
  thread_.join();
  port_.StopAnswering();
}

}  // namespace kuv::bench

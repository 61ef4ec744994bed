/*
 * Times repeated starts of the program on one device, each from just before its launch until
 * "Logging" is seen, and waits for it to exit with zero before the next.
 */
#include "bench/benchmark/measurements.h"
#include "bench/operator.h"

namespace kuv::bench {

std::vector<double> MeasureStartsToMenu(const Display& display, int starts) {
  const ScratchFolder scratch;
  BenchDevice device(scratch.Path(), "480x640");
  const Program& program = ProgramNamed("kuv");
  StoreSettings(program, device.Storage(), SettingsOf(program, device.Storage()));
  std::vector<double> times;
  for (int start = 0; start < starts; ++start) {
    const Moment begun = Now();
    Operator person(program, device, {}, display.Environment());
    person.WaitFor("Logging");
    // Taken before Exit is pressed, so that shutting down is not counted.
    times.push_back(MillisecondsBetween(begun, Now()));
    person.Press("Exit");
    if (person.WaitForExit() != 0) throw std::runtime_error("the program did not end well");
  }
  return times;
}

}  // namespace kuv::bench

/*
 * Measures the share of one core that the logger takes while simulated devices feed it. It lets a
 * session settle, then compares CPU time, clock and recorded readings at both ends of a stretch of
 * sleep. A run that recorded too few readings, or ended badly, throws instead of giving a share.
 */
#include <thread>

#include "bench/benchmark/measurements.h"
#include "bench/benchmark/session.h"
#include "bench/benchmark/traffic.h"
#include "bench/instruments/qzvq7.h"
#include "bench/receivers/gps.h"

namespace kuv::bench {

double MeasureCpuShare(const Display& display, bool gps, double seconds) {
  constexpr std::chrono::seconds kSettling(3);
  SessionOptions options;
  options.gps = gps;
  Session session(display, options);
  // Declared after the session, and so stopped before the ports that it writes to are gone.
  const RunningSimulator instrument(session.Device().instrument, SimulateQzVq7());
  std::optional<RunningSimulator> receiver;
  if (gps) receiver.emplace(session.Device().gps, SimulateReceiver(GpsInputType::GGA));
  session.StartLogging();
  session.Person().Ask({"observe", "off"});
  std::this_thread::sleep_for(kSettling);

  const Process& logger = session.Person().Logger();
  const std::size_t readingsBefore = ReadingsIn(session.DataFile().Bytes()).size();
  const double cpuBefore = logger.CpuSeconds();
  const Moment start = Now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  // Seconds of CPU over milliseconds of clock, hence the 1000: 0.3 s in 10,000 ms is 0.03.
  const double share = (logger.CpuSeconds() - cpuBefore) / MillisecondsBetween(start, Now()) * 1000;
  const std::size_t readings = ReadingsIn(session.DataFile().Bytes()).size() - readingsBefore;
  session.Person().Ask({"observe", "on"});
  if (static_cast<double>(readings) < seconds * 1000 / kFramePeriodMs * 0.98)
    throw std::runtime_error("only " + std::to_string(readings) + " readings were recorded");
  if (!session.EndProgram()) throw std::runtime_error("the program did not end well");
  return share;
}

}  // namespace kuv::bench

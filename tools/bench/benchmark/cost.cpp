#include <algorithm>
#include <stdexcept>
#include <thread>

#include "bench/benchmark/display_changes.h"
#include "bench/benchmark/growing_file.h"
#include "bench/benchmark/measurements.h"
#include "bench/benchmark/session.h"
#include "bench/benchmark/traffic.h"
#include "bench/receivers/gps.h"
#include "bench/waiting.h"

namespace kuv::bench {
namespace {

constexpr double kSettlingSeconds = 3;
// Of what changes with every reading at 480x640, only the profile strip is this high.
constexpr int kLeastStripHeight = 200;

int FramesIn(double seconds) { return static_cast<int>(seconds * 1000 / kFramePeriodMs); }

// A recorder without a screen, as a command that copies a port to the end of a file.
using Copier = std::vector<std::string> (*)(const std::filesystem::path& port, const std::filesystem::path& file);

std::vector<std::string> Cat(const std::filesystem::path& port, const std::filesystem::path& file) {
  return {"sh", "-c", "exec cat -- \"$0\" >>\"$1\"", port, file};
}

// It makes its port raw itself, and names it below /dev. Its report of each second goes nowhere.
std::vector<std::string> Str2str(const std::filesystem::path& port, const std::filesystem::path& file) {
  const std::filesystem::path device = std::filesystem::canonical(port).lexically_relative("/dev");
  return {"sh", "-c", "exec str2str -in \"serial://$0:19200\" -out \"file://$1\" 2>/dev/null", device, file};
}

double CopierMsPerReading(Copier copier, bool gps, double seconds) {
  ScratchFolder scratch;
  BenchDevice device(scratch.Path(), "480x640");
  std::vector<PseudoTerminal*> ports = {&device.instrument};
  if (gps) ports.push_back(&device.gps);
  std::vector<std::unique_ptr<Process>> copiers;
  for (PseudoTerminal* port : ports) {
    MakeRaw(port->Path());
    copiers.push_back(std::make_unique<Process>(copier(port->Path(), scratch.Path() / port->Path().filename()),
                                                std::vector<std::string>{}));
  }
  std::optional<RunningSimulator> receiver;
  if (gps) receiver.emplace(device.gps, SimulateReceiver(GpsInputType::GGA));
  const std::filesystem::path copy = scratch.Path() / device.instrument.Path().filename();
  const auto copied = [&copy] { return std::filesystem::exists(copy) ? std::filesystem::file_size(copy) : 0; };
  // A copier may drop what came before it opened the port, so frames go until it copies one.
  int number = 0;
  for (const int most = FramesIn(kPatienceMs / 1000.0); copied() == 0; ++number) {
    if (number == most) throw std::runtime_error(copier(device.instrument.Path(), copy).at(2) + " copies nothing");
    SendAtPace(device.instrument, Frames(number, 1), kFramePeriodMs);
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kFramePeriodMs));
  }
  // The file is watched as the logger's is: the kernel's note of each write costs the writer too.
  const GrowingFile watched(copy);
  SendAtPace(device.instrument, Frames(number, FramesIn(kSettlingSeconds)), kFramePeriodMs);
  number += FramesIn(kSettlingSeconds);

  const auto spent = [&copiers] {
    double total = 0;
    for (const auto& each : copiers) total += each->CpuSeconds();
    return total;
  };
  const std::uintmax_t copiedBefore = copied();
  const double before = spent();
  const int frames = FramesIn(seconds);
  SendAtPace(device.instrument, Frames(number, frames), kFramePeriodMs);
  const double used = spent() - before;
  if (!Eventually([&] { return copied() >= copiedBefore + frames * kFrameSize; }))
    throw std::runtime_error(copier(device.instrument.Path(), copy).at(2) + " lost frames");
  return used * 1000 / frames;
}

// The first moment after each frame's that the strip changed, as far as both are known.
std::vector<double> ToDisplay(const std::vector<std::optional<Moment>>& sent, const std::vector<Moment>& changes) {
  std::vector<double> delays;
  for (const std::optional<Moment>& frame : sent) {
    if (!frame) continue;
    const auto shown = std::ranges::upper_bound(changes, *frame);
    if (shown == changes.end()) throw std::runtime_error("a reading never reached the display");
    delays.push_back(MillisecondsBetween(*frame, *shown));
  }
  return delays;
}

// With `toDisplay`, also the moments at which the profile strip changed on the display; the watching costs the
// server too, so the costs of that run are not kept.
ReadingCosts::OfLogger LoggerAtPace(const Display& display, bool gps, bool map, double seconds,
                                    std::vector<double>* toDisplay = nullptr) {
  SessionOptions options;
  options.gps = gps;
  options.map = map;
  Session session(display, options);
  std::optional<RunningSimulator> receiver;
  if (gps) receiver.emplace(session.Device().gps, SimulateReceiver(GpsInputType::GGA));
  session.StartLogging();
  session.Person().Ask({"observe", "off"});
  PseudoTerminal& port = session.Device().instrument;
  const int settling = FramesIn(kSettlingSeconds);
  SendAtPace(port, Frames(0, settling), kFramePeriodMs);

  std::optional<DisplayChanges> changes;
  if (toDisplay != nullptr) changes.emplace(display.Name(), kLeastStripHeight);
  const Process& logger = session.Person().Logger();
  const double loggerBefore = logger.CpuSeconds();
  const double serverBefore = display.ServerCpuSeconds();
  const int frames = FramesIn(seconds);
  const std::vector<std::optional<Moment>> sent = SendAtPace(port, Frames(settling, frames), kFramePeriodMs);
  const ReadingCosts::OfLogger cost = {.gps = gps,
                                       .map = map,
                                       .loggerMs = (logger.CpuSeconds() - loggerBefore) * 1000 / frames,
                                       .serverMs = (display.ServerCpuSeconds() - serverBefore) * 1000 / frames};
  const auto recorded = [&] { return std::ssize(ReadingsIn(session.DataFile().Bytes())) >= settling + frames; };
  if (!Eventually(recorded)) throw std::runtime_error("the logger lost frames");
  if (changes) {
    const auto lastShown = [&] { return changes->Moments().back() > sent.back().value_or(Moment()); };
    if (!Eventually(lastShown)) throw std::runtime_error("the last reading never reached the display");
    *toDisplay = ToDisplay(sent, changes->Moments());
  }
  session.Person().Ask({"observe", "on"});
  if (!session.EndProgram()) throw std::runtime_error("the program did not end well");
  return cost;
}

}  // namespace

ReadingCosts MeasureReadingCosts(const Display& display, int rounds, double seconds) {
  ReadingCosts costs;
  costs.frames = FramesIn(seconds);
  for (int round = 0; round < rounds; ++round) {
    ReadingCosts::Round& figures = costs.rounds.emplace_back();
    for (const bool gps : {false, true}) {
      (gps ? figures.catGpsMs : figures.catMs) = CopierMsPerReading(Cat, gps, seconds);
      (gps ? figures.str2strGpsMs : figures.str2strMs) = CopierMsPerReading(Str2str, gps, seconds);
      // The map shows where the receiver puts the instrument, so it is not shown without one.
      for (const bool map : {false, true})
        if (gps || !map) figures.logger.push_back(LoggerAtPace(display, gps, map, seconds));
    }
  }
  LoggerAtPace(display, false, false, seconds, &costs.toDisplayMs);
  return costs;
}

}  // namespace kuv::bench

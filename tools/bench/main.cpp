// Runs a program on the bench: on a device of its own, with the instrument and the receiver that it expects,
// where the bench can simulate them.
#include <cstdlib>
#include <iostream>
#include <span>

#include "bench/entry.h"
#include "bench/operator.h"
#include "bench/receivers/gps.h"
#include "bench/receivers/total_station.h"
#include "bench/waiting.h"

namespace kuv::bench {
namespace {

constexpr const char* kUsage =
    "usage: kuv-bench FOLDER PROGRAM [SCREEN]          run PROGRAM on a bench device that is kept in FOLDER\n"
    "       kuv-bench --walk FOLDER PROGRAM [SCREEN]   the same off screen, for one short survey, or on the Qt\n"
    "                                                  platform that QT_QPA_PLATFORM names\n";

// What the bench puts on the program's ports, said as it is.
struct Peers {
  std::optional<RunningSimulator> instrument;
  std::optional<RunningSimulator> receiver;

  Peers(const Program& program, BenchDevice& device, const Settings& settings) {
    if (program.simulate != nullptr && settings.instrumentEnabled)
      instrument.emplace(device.instrument, program.simulate(settings));
    const bool station = settings.gpsInputType == GpsInputType::RTS_TRIMBLE;
    std::unique_ptr<Simulator> gps = station ? SimulateTotalStation(settings) : SimulateReceiver(settings.gpsInputType);
    if (gps && settings.gpsEnabled) receiver.emplace(device.gps, std::move(gps));
    const std::string type(InputTypeName(settings.gpsInputType));
    std::cout << "On the bench, COM1: " << (instrument ? "a simulated instrument" : "nothing")
              << "; COM2: " << (receiver ? "a simulated " + type + " receiver" : "nothing") << '.' << std::endl;
    if (settings.gpsEnabled && !receiver) std::cout << "Nothing simulates the input type " << type << '.' << std::endl;
  }
};

// The walk is off screen unless its caller names a Qt platform, such as wayland. Then it is shown there, and the
// program looks for the display's socket where the caller's own programs do.
std::vector<std::string> PlatformOfCaller() {
  std::vector<std::string> variables;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) return variables;
  for (const char* name : {"QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
    if (const char* value = std::getenv(name)) variables.push_back(std::string(name) + "=" + value);
  return variables;
}

// A few seconds of logging, on the map when the program starts with GPS and on the profile otherwise. The
// screenshot shows the end of them.
void WalkShortSurvey(const Program& program, BenchDevice& device, const Peers& peers) {
  constexpr int kWalkMs = 8000;
  if (!peers.instrument) throw std::runtime_error("there is no survey to walk without a simulated instrument");
  const std::filesystem::path screenshot = device.Folder() / "screenshot.png";
  Operator person(program, device, {}, PlatformOfCaller());
  person.Keys("L");
  if (!Eventually([&] { return person.StateOf(460) != Request{"disabled", "highlighted"}; }))
    throw std::runtime_error("the instrument never became ready");
  person.Keys("F");
  const std::string name = person.Ask({"focused-text"}).at(0);
  person.Keys("Return G");
  std::this_thread::sleep_for(std::chrono::milliseconds(kWalkMs));
  person.SaveScreenshot(screenshot);
  person.Press("Pause");
  person.Keys("X Return X");
  if (person.WaitForExit() != 0) throw std::runtime_error("the program did not end well");
  for (const std::filesystem::path& file : device.DataFiles())
    if (file.stem() == name) std::cout << "Data file:  " << file.string() << '\n';
  std::cout << "Screenshot: " << screenshot.string() << '\n';
}

int Run(std::span<char*> arguments) {
  const bool walk = !arguments.empty() && std::string_view(arguments.front()) == "--walk";
  arguments = arguments.subspan(walk ? 1 : 0);
  if (arguments.size() < 2 || arguments.size() > 3) {
    std::cerr << kUsage;
    return 2;
  }
  const Program& program = ProgramNamed(arguments[1]);
  BenchDevice device(arguments[0], arguments.size() > 2 ? arguments[2] : "480x640");
  PrepareFirstStart(program, device.Storage());
  const Peers peers(program, device, SettingsOf(program, device.Storage()));

  if (!walk) return Process({ProgramFolder() / program.name}, device.Environment()).Wait();
  WalkShortSurvey(program, device, peers);
  return 0;
}

}  // namespace
}  // namespace kuv::bench

int main(int count, char** arguments) { return kuv::bench::RunMain("kuv-bench", count, arguments, kuv::bench::Run); }

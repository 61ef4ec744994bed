/*
 * Sets up the program on a bench device of its own, drives it by keys and presses, and reads back
 * what it recorded. The constructor stores the settings and only then starts the program.
 * StartLogging must come before DataFile() is used, since it is what finds the new file.
 * ReadingsIn turns that file's bytes into readings, and TickOrigin ties their ticks to the
 * benchmark's clock.
 */
#include "bench/benchmark/session.h"

#include <algorithm>
#include <random>
#include <thread>

#include "bench/waiting.h"
#include "core/text.h"

namespace kuv::bench {
namespace {

constexpr int kReadyButton = 460;  // the stand-by screen's first button, which waits for the instrument
constexpr std::size_t kTickDigits = 10;

std::vector<Request> Preparations(const SessionOptions& options) {
  if (!options.clockRate) return {};
  return {{"clock-rate", Format("%.3f", *options.clockRate)}};
}

}  // namespace

// Each record is taken to be as long as the header line: if that has 80 bytes with its newline,
// records start at 80, 160 and so on. A record still incomplete at the end is left out, and until
// the header's newline is there the result is empty.
std::vector<Reading> ReadingsIn(std::string_view dataFile) {
  std::vector<Reading> readings;
  const std::size_t length = dataFile.find('\n') + 1;
  if (length == 0) return readings;
  for (std::size_t start = length; start + length <= dataFile.size(); start += length) {
    const std::string_view record = dataFile.substr(start, length - 1);
    if (record[0] != 'T' && record[0] != 't') continue;
    readings.push_back(
        {NumberIn(record),
         static_cast<platform::Tick>(std::stoul(std::string(record.substr(record.size() - kTickDigits)))),
         start + length});
  }
  return readings;
}

Session::Session(const Display& display, const SessionOptions& options)
    : options_(options), device_(scratch_.Path(), "480x640") {
  const Program& program = ProgramNamed("kuv");
  Settings settings = SettingsOf(program, device_.Storage());
  settings.readingInterval = static_cast<float>(kFramePeriodMs / 1000);
  settings.gpsEnabled = options.gps;
  settings.gpsInputType = GpsInputType::GGA;
  settings.outPortIndex = 2;
  // Applied last, so that a caller's changes override the values above.
  options.settings(settings);
  StoreSettings(program, device_.Storage(), settings);
  person_ = std::make_unique<Operator>(program, device_, Preparations(options), display.Environment());
}

void Session::StartLogging() {
  Operator& person = *person_;
  person.Keys("L");
  if (!Eventually([&] { return person.StateOf(kReadyButton) != Request{"disabled", "highlighted"}; }))
    throw std::runtime_error("the instrument never became ready");
  person.Keys("F");
  // The name is taken before Return accepts it, since the new file is picked out by it below.
  const std::string name = person.Ask({"focused-text"}).at(0);
  person.Keys("Return");
  for (const std::filesystem::path& file : device_.DataFiles())
    if (file.stem() == name) dataFile_ = std::make_unique<GrowingFile>(file);
  if (!dataFile_) throw std::runtime_error("the program made no data file " + name);
  // With GPS the logger starts on the map.
  if (options_.gps && !options_.map) person.Keys("T");
  const bool mapShown =
      std::ranges::any_of(person.Texts(), [](const std::string& text) { return text.starts_with("S:"); });
  if (mapShown != options_.map)
    throw std::runtime_error(options_.map ? "the map is not shown" : "the profile is not shown");
  person.Keys("G");
}

bool Session::EndProgram() {
  Operator& person = *person_;
  if (person.Sees("Pause")) person.Press("Pause");
  person.Keys("X Return X");
  return person.WaitForExit() == 0;
}

std::pair<Moment, double> Session::TickOrigin(int looks) {
  // The tick T was read at some moment between asking and hearing, so tick 0 lay between
  // (asked - T - 1 ms) and (heard - T). Looks at random moments narrow that down.
  std::minstd_rand random(1);
  // In microseconds, up to a whole tick of 1 ms, so that the looks fall at different points within
  // a tick.
  std::uniform_int_distribution<int> pause(0, 1000);
  double earliest = -1e300;
  double latest = 1e300;
  const Moment base = Now();
  for (int look = 0; look < looks; ++look) {
    std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
    const double asked = MillisecondsBetween(base, Now());
    const double tick = std::stod(person_->Ask({"tick"}).at(0));
    const double heard = MillisecondsBetween(base, Now());
    // Asked at 100.0, tick 5000, heard at 100.4: tick 0 lay between -4901.0 and -4899.6, so this
    // look alone would give -4900.3, with 0.7 either way.
    earliest = std::max(earliest, asked - tick - 1);
    latest = std::min(latest, heard - tick);
  }
  const auto middle = std::chrono::duration<double, std::milli>((earliest + latest) / 2);
  return {base + std::chrono::duration_cast<std::chrono::steady_clock::duration>(middle), (latest - earliest) / 2};
}

}  // namespace kuv::bench

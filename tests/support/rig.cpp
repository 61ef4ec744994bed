/*
 * Sets up a bench device, starts the real program on it, and offers tests the bytes going in and
 * the records coming out. RigDevice writes the settings first, then Operator runs the program;
 * each send returns after Settle, so that a test can look at the result at once. The record
 * readers build on DataRecords, which checks the file's form before anything is compared.
 */
#include "support/rig.h"

#include <chrono>
#include <thread>

#include "acquisition/qzvq7/framer.h"
#include "bench/instruments/qzvq7.h"
#include "core/feed_framer.h"
#include "core/text.h"

namespace kuv {
namespace {

// The redirect keeps the power supply of the machine running the tests out of the results. The
// test's own requests come after these two.
std::vector<bench::Request> Preparations(const RigOptions& options) {
  std::vector<bench::Request> requests = {{"clock-rate", std::to_string(options.clockRate)},
                                          {"redirect", "/sys/class/power_supply", "/nonexistent"}};
  requests.insert(requests.end(), options.preparations.begin(), options.preparations.end());
  return requests;
}

}  // namespace

RigDevice::RigDevice(const RigOptions& options)
    : program(bench::ProgramNamed(options.program)), device(scratch.Path(), options.screen) {
  // With prepareDevice set, options.settings is not called and no settings are stored, not even
  // GPS off.
  if (options.prepareDevice) {
    options.prepareDevice(device);
    return;
  }
  Settings settings = SettingsOf(program, device.Storage());
  settings.gpsEnabled = false;
  settings.outPortIndex = 2;
  // Called after the two bench defaults, so that a preset such as WithGps can turn GPS on again.
  options.settings(settings);
  StoreSettings(program, device.Storage(), settings);
}

// RigDevice is the first base, so the program and device that Operator takes exist, with their
// settings stored, before it starts.
Rig::Rig(const RigOptions& options)
    : RigDevice(options), Operator(program, device, Preparations(options), options.environment) {}

void Rig::FromInstrument(std::string_view bytes) {
  device.instrument.Send(bytes);
  Settle();
  // A burst that ends in the middle of a possible frame stays with the reader until a silence.
  // Other bytes need no wait, which saves real time in long runs.
  if (program.build.instrumentType == InstrumentType::QZVQ7 && LeavesBytesHeld(bytes)) AwaitEndOfBurst();
}

// Each call of FromInstrument begins after a silence, or with a reader that holds nothing.
bool Rig::LeavesBytesHeld(std::string_view bytes) {
  QzVq7Framer framer;
  // Time 0 for each byte means that the framer sees no silence within the burst.
  for (const char byte : bytes) framer.Push(static_cast<std::uint8_t>(byte), 0);
  return framer.HoldsBytes();
}

// The reader waits for the silence without a sound, so that the program looks at rest before the silence is up.
void Rig::AwaitEndOfBurst() {
  constexpr std::chrono::milliseconds kReaderWakes(10);
  // This is real time and not Advance, with 10 ms on top for the reader to wake up.
  std::this_thread::sleep_for(std::chrono::milliseconds(kBurstEndsMs) + kReaderWakes);
  Settle();
}

void Rig::FromGps(std::string_view bytes) {
  device.gps.Send(bytes);
  Settle();
}

void Rig::OpenFile() { Keys("L F Return"); }

void Rig::StartLogging() {
  OpenFile();
  Keys("G");
}

void Rig::EndRun() { Keys("X Return"); }

std::string Rig::DataFile() {
  std::string bytes;
  for (const std::string& record : DataRecords()) bytes += record + '\n';
  return bytes;
}

Records Rig::DataRecords() {
  const auto files = device.DataFiles();
  if (files.empty()) throw std::runtime_error("there is no data file");
  const std::string bytes = bench::ReadFile(files.back());
  // The first record sets the length for the whole file, 23 or 26 characters and a line feed.
  // Without any line feed, npos + 1 wraps to 0, which fails the next check as well.
  const std::size_t length = bytes.find('\n') + 1;
  if (length != 24 && length != 27) throw std::runtime_error("the data file has no magic record");
  Records records;
  for (std::size_t start = 0; start < bytes.size(); start += length) {
    // Each record has to end exactly where the length says, so a file cut short in its last record
    // is refused too.
    if (Slice(bytes, start + length - 1, 1) != "\n") throw std::runtime_error("the data file has a broken record");
    records.push_back(bytes.substr(start, length - 1));
  }
  return records;
}

Records Rig::RecordsOf(std::string_view kinds) {
  Records records = DataRecords();
  records.erase(records.begin());
  std::erase_if(records, [kinds](const std::string& record) { return !Contains(kinds, record.substr(0, 1)); });
  return records;
}

Records Rig::Events() {
  Records events = RecordsOf("X");
  // Looks no further than index 11, ahead of the tick, which Stamped puts at index 16 of a 27-byte
  // record and at 13 of a 24-byte one.
  for (std::string& event : events) event = event.substr(1, event.find_last_not_of(' ', 11));
  return events;
}

Settings Rig::SavedSettings() { return SettingsOf(program, device.Storage()); }

platform::Tick Rig::Now() { return std::stoul(Ask({"tick"}).at(0)); }

void EveryFrame(Settings& settings) { settings.readingInterval = 0.05F; }

void WithGps(Settings& settings) {
  EveryFrame(settings);
  settings.gpsEnabled = true;
  settings.gpsInputType = GpsInputType::GGA;
}

void GpsOnly(Settings& settings) {
  settings.instrumentEnabled = false;
  settings.gpsEnabled = true;
  settings.gpsInputType = GpsInputType::GGA;
}

void Manual(Settings& settings, int samples) {
  settings.surveyMode = SurveyMode::MANUAL;
  settings.samplesPerReading = samples;
}

const std::string kFrame = bench::QzVq7FrameOf(bench::kVertical, 250, 5);

bool IsNameOrItsEnd(std::string_view shown, std::string_view name) {
  constexpr std::string_view kEllipsis = "\u2026";
  // An ellipsis with nothing after it does not count. For "Station", "…tion" is accepted and
  // "…Stat" is not.
  return shown == name || (shown.starts_with(kEllipsis) && shown.size() > kEllipsis.size() &&
                           name.ends_with(shown.substr(kEllipsis.size())));
}

std::vector<std::string> GermanLocale() {
  // LOCPATH makes the C library look in the bench's own folder, so the machine needs no German
  // locale installed.
  return {"LOCPATH=" + (bench::ProgramFolder().parent_path() / "locales").string(), "LC_ALL=de_DE.UTF-8"};
}

std::string Stamped(std::string_view fields, platform::Tick tick, int recordLength) {
  // The length includes the line feed, which is not in the result: 27 gives 16 places for the
  // fields and 10 for the tick, 26 in all.
  return Padded(fields, recordLength - 11) + Format("%10u", tick);
}

}  // namespace kuv

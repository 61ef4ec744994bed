// A real program on a bench device of its own, with an operator at it.
//
// Unless a test says otherwise, the clock stands still at tick 1,000,000 (14:05:00 on 21 December 2026) and moves
// only by Advance and by the program's own delays, so that a data file can be compared byte for byte.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "bench/operator.h"
#include "bench/waiting.h"
#include "core/settings.h"
#include "platform/clock.h"

namespace kuv {

using Records = std::vector<std::string>;

inline constexpr const char* kScreenSizes[] = {"240x320", "320x240", "480x640", "640x480", "480x800"};

struct RigOptions {
  std::string program = "kuv";
  std::string screen = "480x640";

  // Changes to the model's defaults. GPS is off, and the output port is the bench's, before this is called.
  std::function<void(Settings&)> settings = [](Settings&) {};

  // In place of writing those settings: anything that should be on the device when the program starts.
  std::function<void(bench::BenchDevice&)> prepareDevice = {};

  double clockRate = 0;
  std::vector<bench::Request> preparations = {};
  std::vector<std::string> environment = {};
};

// The device has to exist before the operator does.
struct RigDevice {
  explicit RigDevice(const RigOptions& options);

  const bench::Program& program;
  bench::ScratchFolder scratch;
  bench::BenchDevice device;
};

class Rig : public RigDevice, public bench::Operator {
 public:
  explicit Rig(const RigOptions& options = {});

  // Sends bytes, and returns once the program has handled the bytes. For an instrument that sends in bursts, that is
  // once the silence after them has told its reader that the burst has ended.
  void FromInstrument(std::string_view bytes);
  void FromGps(std::string_view bytes);

  // From the main menu to stand-by with a new file, and on to logging.
  void OpenFile();
  void StartLogging();

  // From stand-by to the main menu.
  void EndRun();

  // The newest data file: its bytes, and its records without their line feeds. Both check that it is well formed.
  std::string DataFile();
  Records DataRecords();

  // Those whose first byte is one of `kinds`, the file's first record apart.
  Records RecordsOf(std::string_view kinds);

  // The texts of the event records, without the blanks after them.
  Records Events();

  // As the next start would read them.
  Settings SavedSettings();

  platform::Tick Now();

 private:
  static bool LeavesBytesHeld(std::string_view bytes);
  void AwaitEndOfBurst();
};

// Presets for RigOptions::settings:
void EveryFrame(Settings& settings);           // every frame that the instrument sends is a reading
void WithGps(Settings& settings);              // and a GGA receiver beside the instrument
void GpsOnly(Settings& settings);              // a GGA receiver, and no instrument
void Manual(Settings& settings, int samples);  // Manual mode, with this many samples to a reading

// A reading of the default program's instrument, for a test that needs one but not its values: vertical, 250 mS/m
// and 5 parts per thousand.
extern const std::string kFrame;

// What a field too narrow for a name shows of it: the name, or as much of its end as fits after an ellipsis.
bool IsNameOrItsEnd(std::string_view shown, std::string_view name);

// The environment of a user whose locale writes 1,5 for 1.5.
std::vector<std::string> GermanLocale();

// A record as DataRecords gives it: the fields, spaces, and the tick in the last ten places.
std::string Stamped(std::string_view fields, platform::Tick tick, int recordLength = 27);

}  // namespace kuv

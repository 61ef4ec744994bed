// The VKQZ-VQ7 program on a bench device of its own, on the benchmark's display, with an operator at it.
//
// Every frame is a reading, so that every frame has a record. GPS, when it is on, comes in GGA and RMC lines.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_device.h"
#include "bench/benchmark/growing_file.h"
#include "bench/benchmark/traffic.h"
#include "bench/display.h"
#include "bench/operator.h"
#include "platform/clock.h"

namespace kuv::bench {

struct SessionOptions {
  bool gps = false;
  bool map = false;                 // shown in place of the profile, which needs GPS
  std::optional<double> clockRate;  // in place of the host's clock: the remote control's, at this rate
  std::function<void(Settings&)> settings = [](Settings&) {};
};

// A reading record of the data file.
struct Reading {
  int number = -1;  // of its frame
  platform::Tick tick = 0;
  std::size_t end = 0;  // where its record ends in the file
};

std::vector<Reading> ReadingsIn(std::string_view dataFile);

class Session {
 public:
  Session(const Display& display, const SessionOptions& options);

  // From the main menu to logging, with a new file, which is watched from its header on.
  void StartLogging();

  // From logging or stand-by back to the main menu, and out of the program. False when it does not end well.
  bool EndProgram();

  BenchDevice& Device() { return device_; }
  Operator& Person() { return *person_; }
  GrowingFile& DataFile() { return *dataFile_; }

  // Where tick 0 lies on the benchmark's clock, found from many looks at the program's clock, each of which brackets
  // the moment of a tick; and half the width of the bracket that is left.
  std::pair<Moment, double> TickOrigin(int looks);

 private:
  const SessionOptions options_;
  ScratchFolder scratch_;
  BenchDevice device_;
  std::unique_ptr<Operator> person_;
  std::unique_ptr<GrowingFile> dataFile_;
};

}  // namespace kuv::bench

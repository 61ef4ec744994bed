// What the benchmark measures. Each measurement runs the program afresh on its own bench device, and throws when the
// program fails to do what is being timed: a speed is worth nothing if a reading went missing on the way.
#pragma once

#include <filesystem>
#include <vector>

#include "bench/benchmark/moments.h"
#include "bench/display.h"

namespace kuv::bench {

// At the instrument's pace through cat, through the logger on the same port, and through cat once more; and then a
// burst through the logger. A frame in whose sending the benchmark itself was held up is left out of the times.
struct Passage {
  int pacedFrames = 0;              // for each of the two
  std::vector<double> catMs;        // from the last byte of a frame to its copy in cat's file
  std::vector<double> loggerMs;     // to its record in the data file
  std::vector<double> tickErrorMs;  // a record's tick less the moment of its frame's last byte, on the program's clock
  double tickUncertaintyMs = 0;     // of where the program's clock lies on the benchmark's
  int burstFrames = 0;
  double burstPerSecond = 0;  // each recorded, in order, and drawn
};

Passage MeasurePassage(const Display& display, const std::filesystem::path& pictures);

// The VKQZ-VQ7's framer, on its own: the time that a byte costs in a realistic stream and in streams whose words read
// two ways, and the most memory that it holds. A byte's time is the least of several runs, so that the host's
// interruptions do not count.
struct FramerCost {
  double typicalNs = 0;
  std::string costliestStream;
  double costliestMeanNs = 0;
  double costliestByteNs = 0;  // of any byte of any stream
  std::size_t mostHeldBytes = 0;
};

FramerCost MeasureFramerCost();

// Of one core, while logging for that long at the instrument's pace, with or without a receiver.
double MeasureCpuShare(const Display& display, bool gps, double seconds);

// Milliseconds of CPU for each reading at the instrument's pace, every frame a reading, and how soon a reading is
// seen. In rounds of one run, each of the logger's figures next to its peers' with as many ports: the logger's
// figure swings with where its threads run, so one draw says little.
struct ReadingCosts {
  struct OfLogger {
    bool gps = false;
    bool map = false;
    double loggerMs = 0;
    double serverMs = 0;  // the X server, for the logger's window
  };
  struct Round {
    std::vector<OfLogger> logger;  // on the profile without GPS and with it, and on the map with GPS
    // Copying the instrument's port to a file; with GPS, the receiver's port to another as well.
    double str2strMs = 0;
    double str2strGpsMs = 0;
    double catMs = 0;
    double catGpsMs = 0;
  };
  std::vector<Round> rounds;
  int frames = 0;                   // at the pace, in each figure
  std::vector<double> toDisplayMs;  // on the profile: from the last byte of a frame to the strip's next change
};

ReadingCosts MeasureReadingCosts(const Display& display, int rounds, double seconds);

// Milliseconds from starting the program to its main menu, on a device that it has run on before.
std::vector<double> MeasureStartsToMenu(const Display& display, int starts);

// A long survey on a fast clock, with the instrument and a receiver.
struct Survey {
  double hours = 0;
  std::vector<std::pair<double, double>> residentMb;  // in the course of it, at hours of the survey
  double peakMb = 0;
  int readings = 0;
  int positions = 0;
  int breaks = 0;  // connection breaks that the logger recorded, as it does when the feed falls behind the clock
  std::vector<double> mapRedrawMs;

  // In stand-by afterwards, as the operator waits for them.
  double toProfileMs = 0;                           // the profile of the line, redrawn from the file
  double toMapMs = 0;                               // the map redrawn
  std::vector<std::pair<int, double>> asciiLoadMs;  // positions of a text file of coordinates, and loading them
  double residentWithPointsMb = 0;                  // once the last of them are loaded
};

Survey MeasureSurvey(const Display& display, double hours, double clockRate, const std::filesystem::path& pictures);

}  // namespace kuv::bench

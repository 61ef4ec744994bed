/*
 * Times the framer on one byte after another, first on a simulated instrument's stream and then on
 * three made to be hard for it. CostsOf() pushes a stream through several times and keeps each
 * byte's least time, along with the largest footprint seen. MeasureFramerCost() sets the mean of
 * the realistic stream beside the worst mean and the worst single byte of the hard ones.
 */
#include <algorithm>
#include <chrono>
#include <limits>
#include <random>

#include "acquisition/qzvq7/framer.h"
#include "bench/benchmark/measurements.h"
#include "bench/benchmark/traffic.h"
#include "bench/instruments/qzvq7.h"

namespace kuv::bench {
namespace {

constexpr int kFrames = 4000;
constexpr int kRuns = 5;

struct Stream {
  std::string name;
  std::string bytes;
};

std::string RealisticStream() {
  const std::unique_ptr<Simulator> instrument = SimulateQzVq7();
  std::string bytes;
  for (int frame = 0; frame < kFrames; ++frame) bytes += instrument->Emit(frame * kFramePeriodMs / 1000);
  return bytes;
}

// Words that read as an end mark and a lead, back to back, the harder case: at the pace a silence settles them.
std::vector<Stream> AwkwardStreams() {
  constexpr std::array<std::uint16_t, 3> kAwkward = {0xFFFF, 0x54FF, 0x74FF};
  // A fixed seed gives the same bytes on every run, so that the figures of two runs can be
  // compared.
  std::mt19937 random(20270103);
  std::vector<Stream> streams = {{"a saturated conductivity before a lead", {}},
                                 {"every word 0xFFFF, 0x54FF or 0x74FF", {}},
                                 {"those words, with one frame in five cut", {}}};
  for (int frame = 0; frame < kFrames; ++frame) {
    streams[0].bytes += QzVq7Frame(6, {0xFFFF, 0x5412, 0x8000, 0x8000, 0x0190, 0x0191});
    QzVq7Words words;
    for (std::uint16_t& word : words) word = kAwkward[random() % kAwkward.size()];
    const std::string awkward = QzVq7Frame(6, words, random() % 2 == 0 ? 'T' : 't');
    streams[1].bytes += awkward;
    // Every fifth frame loses 1 to 7 bytes, starting at one of its first eight. With offset 3 and
    // length 2, bytes 3 and 4 go and the rest closes up.
    streams[2].bytes += frame % 5 == 0 ? std::string(awkward).erase(random() % 8, 1 + random() % 7) : awkward;
  }
  return streams;
}

struct Costs {
  std::vector<double> byteNs;  // the least of the runs, byte by byte
  std::size_t mostHeld = 0;
};

Costs CostsOf(const std::string& bytes) {
  using Clock = std::chrono::steady_clock;
  Costs costs;
  // Starts at the largest value, so that the first run's time replaces it.
  costs.byteNs.assign(bytes.size(), std::numeric_limits<double>::max());
  for (int run = 0; run < kRuns; ++run) {
    // A new framer for each run, so that a byte meets the same state every time and its times can
    // be compared.
    QzVq7Framer framer;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
      const Clock::time_point start = Clock::now();
      // The tick is the byte's index, so time moves on by one tick per byte and no silence ever
      // falls between frames.
      framer.Push(static_cast<std::uint8_t>(bytes[at]), static_cast<platform::Tick>(at));
      const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
      // The least of the runs drops the time of an interruption, which is unlikely to hit the same
      // byte in all five.
      costs.byteNs[at] = std::min(costs.byteNs[at], ns);
      costs.mostHeld = std::max(costs.mostHeld, framer.Footprint());
    }
  }
  return costs;
}

double Mean(const std::vector<double>& values) {
  double sum = 0;
  for (const double value : values) sum += value;
  return sum / static_cast<double>(values.size());
}

}  // namespace

FramerCost MeasureFramerCost() {
  FramerCost cost;
  const Costs typical = CostsOf(RealisticStream());
  cost.typicalNs = Mean(typical.byteNs);
  cost.mostHeldBytes = typical.mostHeld;
  for (const Stream& stream : AwkwardStreams()) {
    const Costs costs = CostsOf(stream.bytes);
    if (const double mean = Mean(costs.byteNs); mean > cost.costliestMeanNs) {
      cost.costliestMeanNs = mean;
      cost.costliestStream = stream.name;
    }
    cost.costliestByteNs = std::max(cost.costliestByteNs, std::ranges::max(costs.byteNs));
    cost.mostHeldBytes = std::max(cost.mostHeldBytes, costs.mostHeld);
  }
  return cost;
}

}  // namespace kuv::bench

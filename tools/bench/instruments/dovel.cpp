/*
 * Simulates a four-channel array that sends one channel in each frame. Emit must be called once a
 * period, because each call moves on to the next channel.
 */
#include "bench/instruments/dovel.h"

#include <cmath>

#include "bench/field.h"

namespace kuv::bench {
namespace {

class Dovel final : public Simulator {
 public:
  double PeriodMs() const override { return 25; }

  // One channel after another, which makes ten scans a second.
  std::string Emit(double seconds) override {
    // Runs 1, 2, 3, 4 and then 1 again; the start at 0 makes channel 1 the first.
    channel_ = channel_ % 4 + 1;
    const double metal = MetalBeside(WalkedPlace(seconds), 0.25 * (channel_ - 1));
    return DovelFrameOf(channel_, 150 * channel_ + 1300 * metal + 10 * Noise(seconds, channel_));
  }

 private:
  int channel_ = 0;
};

}  // namespace

std::string DovelFrameOf(int channel, double value) {
  const long count = std::lround(value / 0.128);
  const long raw = count < 0 ? count + 262143 : count;
  // The count goes out as 4, 7 and 7 bits, and only the first byte has its top bit set. Channel 2
  // at 128 has count 1000: 0x90, 7, 104, 3.
  return {static_cast<char>(0x80 + 16 * (channel - 1) + raw / 16384), static_cast<char>(raw / 128 % 128),
          static_cast<char>(raw % 128), '\x03'};
}

std::unique_ptr<Simulator> SimulateDovel() { return std::make_unique<Dovel>(); }

}  // namespace kuv::bench

/*
 * Turns the walked place at a given time into one text line, with a reading for each sensor.
 */
#include "bench/instruments/wjk.h"

#include "bench/field.h"
#include "core/text.h"

namespace kuv::bench {
namespace {

class Wjk final : public Simulator {
 public:
  explicit Wjk(int sensors) : sensors_(sensors) {}

  double PeriodMs() const override { return 75; }

  std::string Emit(double seconds) override {
    std::string line = "$PDTQ";
    for (int sensor = 0; sensor < sensors_; ++sensor) {
      const double metal = MetalBeside(WalkedPlace(seconds), 0.5 * sensor);
      // With metal at 0.5 and no noise, sensor 1 gives 450 + 200 + 600, written as ",1250.0".
      line += Format(",%.1f", 450 + 200 * sensor + 1200 * metal + 12 * Noise(seconds, sensor));
    }
    return line + "\r\n";
  }

 private:
  const int sensors_;
};

}  // namespace

std::unique_ptr<Simulator> SimulateWjk(int sensors) { return std::make_unique<Wjk>(sensors); }

}  // namespace kuv::bench

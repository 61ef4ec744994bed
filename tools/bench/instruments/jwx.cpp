#include "bench/instruments/jwx.h"

#include "bench/field.h"
#include "core/numbers.h"
#include "core/text.h"

namespace kuv::bench {
namespace {

class Jwx final : public Simulator {
 public:
  explicit Jwx(int sensors) : sensors_(sensors) {}

  // Six blocks take 103 ms at 9600 baud.
  double PeriodMs() const override { return sensors_ < 6 ? 100 : 125; }

  // The sensors are carried side by side, and each has a level of its own.
  std::string Emit(double seconds) override {
    std::vector<JwxSensor> sensors;
    for (int sensor = 0; sensor < sensors_; ++sensor) {
      const double metal = MetalBeside(WalkedPlace(seconds), 0.25 * sensor);
      const double noise = Noise(seconds, sensor);
      sensors.push_back({48500 + 900 * sensor + 18000 * metal + 40 * noise, ToInt(1100 - 300 * metal + 8 * noise)});
    }
    return JwxLine(sensors);
  }

 private:
  const int sensors_;
};

}  // namespace

std::string JwxLine(const std::vector<JwxSensor>& sensors) {
  std::string line;
  for (const JwxSensor& sensor : sensors)
    line += Format("%c%c%9.3f,%04d", line.empty() ? '$' : ',', sensor.valid ? ' ' : '1', sensor.field, sensor.count);
  return line + "\r\n";
}

std::unique_ptr<Simulator> SimulateJwx(int sensors) { return std::make_unique<Jwx>(sensors); }

}  // namespace kuv::bench

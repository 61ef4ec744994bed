#include "bench/receivers/total_station.h"

#include <cmath>

#include "bench/field.h"
#include "bench/receivers/gps.h"
#include "core/text.h"

namespace kuv::bench {
namespace {

// The height of the ground at the field's south-west corner, in metres.
constexpr double kGroundHeight = 101.250;

class TotalStation final : public Simulator {
 public:
  explicit TotalStation(LengthUnit unit) : unit_(unit) {}

  double PeriodMs() const override { return 500; }

  // A prism on a pole is a little unsteady, and the ground not quite flat.
  std::string Emit(double seconds) override {
    const Place place = WalkedPlace(seconds);
    const GroundPoint meters = {kFieldEasting + place.east + 0.004 * Noise(seconds, 0),
                                kFieldNorthing + place.north + 0.004 * Noise(seconds, 1)};
    const double height = kGroundHeight + 0.3 * std::sin(place.north / 9) + 0.006 * Noise(seconds, 2);
    const double perMeter = 1 / UnitOf(unit_).meters;
    return TotalStationBlock(++point_, Scaled(meters, perMeter), height * perMeter);
  }

 private:
  LengthUnit unit_;
  int point_ = 1000;
};

}  // namespace

std::string TotalStationBlock(int point, GroundPoint position, double height) {
  return Format(">5=%d\r\n37=%.3f\r\n38=%.3f\r\n39=%.3f\r\n", point, position.northing, position.easting, height);
}

std::unique_ptr<Simulator> SimulateTotalStation(const Settings& settings) {
  return std::make_unique<TotalStation>(LengthUnit{settings.rtsTrimbleUnits});
}

}  // namespace kuv::bench

/*
 * Computes the field from formulas alone and keeps no state, so that the same moment or place
 * gives the same values again. WalkedPlace turns time into a place, for which Conductivity and
 * Metal add up bell-shaped anomalies through Sum.
 */
#include "bench/field.h"

#include <cmath>
#include <cstdint>
#include <span>

namespace kuv::bench {
namespace {

constexpr double kPace = 1.2;  // m/s
constexpr double kLineLength = 24;
constexpr double kLineSpacing = 1.5;

// The anomalies repeat, so that a walk of any length keeps finding some.
constexpr double kPatternWidth = 12;

struct Anomaly {
  Place centre;
  double radius;
  double strength;
};

constexpr Anomaly kPatches[] = {{{1, 8}, 2.5, 190}, {{6, 18}, 3.5, 120}, {{10, 4}, 2, -45}};
constexpr Anomaly kMetal[] = {{{0, 4}, 0.7, 0.6}, {{0.5, 15}, 1, 1}, {{4.5, 9}, 1.2, 0.8}, {{9, 20}, 0.9, 1}};

double Sum(std::span<const Anomaly> anomalies, Place place) {
  double sum = 0;
  for (const Anomaly& anomaly : anomalies) {
    // East of the nearest copy of the anomaly, from -6 to 6 m: the place at 12 m is 1 m from a
    // copy of the centre at 1 m.
    const double east = std::remainder(place.east - anomaly.centre.east, kPatternWidth);
    const double radii = std::hypot(east, place.north - anomaly.centre.north) / anomaly.radius;
    sum += anomaly.strength * std::exp(-radii * radii);
  }
  return sum;
}

}  // namespace

Place WalkedPlace(double seconds) {
  const double walked = seconds * kPace;
  const double line = std::floor(walked / (kLineLength + kLineSpacing));
  const double along = walked - line * (kLineLength + kLineSpacing);
  const double onLine = std::min(along, kLineLength);
  return {line * kLineSpacing + (along - onLine), std::fmod(line, 2) == 0 ? onLine : kLineLength - onLine};
}

double Conductivity(Place place) {
  return 130 + 30 * std::sin(place.north / 7) + 20 * std::cos(place.east / 5) + Sum(kPatches, place);
}

double Metal(Place place) { return Sum(kMetal, place); }

double Noise(double seconds, int channel) {
  // Channels 0 to 15 stay distinct within a millisecond. The seconds must not be negative, as the
  // conversion is undefined then.
  auto bits = static_cast<std::uint64_t>(seconds * 1000) * 16 + static_cast<std::uint64_t>(channel);
  for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 29U) * 0x9E3779B97F4A7C15U + 1;
  // The top 20 bits, scaled to run from -1 to just below 1.
  return static_cast<double>(bits >> 44U) / (1U << 19U) - 1;
}

}  // namespace kuv::bench

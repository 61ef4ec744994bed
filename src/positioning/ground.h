// Places on the ground, and the units of length that they are given in.
#pragma once

#include <array>
#include <cmath>

#include "core/numbers.h"
#include "core/settings.h"

namespace kuv {

// On a flat grid. In the working unit, wherever nothing else is said.
struct GroundPoint {
  double easting = 0;
  double northing = 0;
  friend bool operator==(const GroundPoint&, const GroundPoint&) = default;
};

inline bool IsFinite(GroundPoint point) { return std::isfinite(point.easting) && std::isfinite(point.northing); }

inline double Distance(GroundPoint from, GroundPoint to) {
  return std::hypot(to.easting - from.easting, to.northing - from.northing);
}

struct UnitOfLength {
  const char* symbol;
  double meters;    // in one unit
  double perMeter;  // the reciprocal, as surveyors round it
};

constexpr UnitOfLength UnitOf(LengthUnit unit) {
  constexpr std::array<UnitOfLength, 3> kUnits = {
      {{"m", 1, 1}, {"ft", 0.3048, 3.28084}, {"USft", 0.304800609601219, 3.2808333333333355}}};
  return kUnits.at(Index(unit));
}

constexpr GroundPoint Scaled(GroundPoint point, double factor) {
  return {point.easting * factor, point.northing * factor};
}

constexpr GroundPoint ToMeters(GroundPoint point, LengthUnit unit) { return Scaled(point, UnitOf(unit).meters); }

constexpr GroundPoint FromMeters(GroundPoint point, LengthUnit unit) {
  return {point.easting / UnitOf(unit).meters, point.northing / UnitOf(unit).meters};
}

}  // namespace kuv

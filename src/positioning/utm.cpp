/*
 * Turns a latitude and longitude into metres on the grid of one of 60 zones. GeodeticToUtm picks
 * the zone and gives TransverseMercator the angles in radians, measured from the zone's central
 * meridian; the scaled metres that come back then get their false origins. The constants are
 * worked out once, at compile time, into gUtm, which nothing changes afterwards.
 */
#include "positioning/utm.h"

namespace kuv {
namespace {

struct UtmParameters {
  double semiMajorAxis = 6378137;
  double inverseFlattening = 298.257223563;
  double scaleFactor = 0.9996;
  double falseEasting = 500000;
  double falseNorthing = 10000000;  // south of the equator
  double degToRad = 0.0174532925199433;
  double semiMinorAxis = 0;
  double eccentricitySq = 0;
  double secondEccentricitySq = 0;
  double n = 0;
  double arcA = 0, arcB = 0, arcC = 0, arcD = 0, arcE = 0;
};

constexpr UtmParameters InitUtmConstants() {
  UtmParameters utm;
  const double a = utm.semiMajorAxis;
  // Everything below depends on b, about 6356752.314 m. It makes n about 0.00168, so the powers of
  // n shrink fast enough to stop at the fifth.
  const double b = utm.semiMinorAxis = a * (utm.inverseFlattening - 1) / utm.inverseFlattening;
  utm.eccentricitySq = (a * a - b * b) / (a * a);
  utm.secondEccentricitySq = (a * a - b * b) / (b * b);
  const double n = utm.n = (a - b) / (a + b);
  const double n2 = n * n, n3 = n2 * n, n4 = n3 * n, n5 = n4 * n;
  utm.arcA = a * (1 - n + 5.0 / 4 * (n2 - n3) + 81.0 / 64 * (n4 - n5));
  utm.arcB = 3 * a / 2 * (n - n2 + 7.0 / 8 * (n3 - n4) + 55.0 / 64 * n5);
  utm.arcC = 15 * a / 16 * (n2 - n3 + 3.0 / 4 * (n4 - n5));
  utm.arcD = 35 * a / 48 * (n3 - n4 + 11.0 / 16 * n5);
  utm.arcE = 315 * a / 512 * (n4 - n5);
  return utm;
}

constexpr UtmParameters gUtm = InitUtmConstants();

// Metres along the meridian from the equator.
double MeridionalArc(double phi) {
  return gUtm.arcA * phi - gUtm.arcB * std::sin(2 * phi) + gUtm.arcC * std::sin(4 * phi) -
         gUtm.arcD * std::sin(6 * phi) + gUtm.arcE * std::sin(8 * phi);
}

// Radians of latitude, and of longitude from the central meridian. The terms are numbered as in the manual, less
// the factors that they have in common; h is its eta.
GroundPoint TransverseMercator(double phi, double p) {
  const double s = std::sin(phi), c = std::cos(phi), t = std::tan(phi);
  const double t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
  const double h2 = gUtm.secondEccentricitySq * c * c, h4 = h2 * h2, h6 = h4 * h2, h8 = h4 * h4;
  const double nu = gUtm.semiMajorAxis / std::sqrt(1 - gUtm.eccentricitySq * s * s);

  const double term3 = (5 - t2 + 9 * h2 + 4 * h4) / 24;
  const double term4 = (61 - 58 * t2 + t4 + 270 * h2 - 330 * t2 * h2 + 445 * h4 + 324 * h6 - 680 * t2 * h4 + 88 * h8 -
                        600 * t2 * h6 - 192 * t2 * h8) /
                       720;
  const double term5 = (1385 - 3111 * t2 + 543 * t4 - t6) / 40320;
  const double term7 = (1 - t2 + h2) / 6;
  const double term8 =
      (5 - 18 * t2 + t4 + 14 * h2 - 58 * t2 * h2 + 13 * h4 + 4 * h6 - 64 * t2 * h4 - 24 * t2 * h6) / 120;
  const double term9 = (61 - 479 * t2 + 179 * t4 - t6) / 5040;

  // Both series run in powers of q, nested. The easting keeps a single p, so it is negative west
  // of the meridian; the northing is the same on either side.
  const double q = p * c * p * c;
  return Scaled({nu * c * p * (1 + q * (term7 + q * (term8 + q * term9))),
                 MeridionalArc(phi) + nu * s * c * p * p * (0.5 + q * (term3 + q * (term4 + q * term5)))},
                gUtm.scaleFactor);
}

}  // namespace

UtmPosition GeodeticToUtm(Geodetic place) {
  // Longitude 9 gives 1 + 31 = zone 32, with its central meridian at 192 - 183 = 9. Longitude 180
  // would give 61, and is held in zone 60.
  const int zone = std::clamp(ToInt(std::floor(place.longitude / 6) + 31), 1, 60);
  const double centralMeridian = 6 * zone - 183;
  const GroundPoint grid =
      TransverseMercator(place.latitude * gUtm.degToRad, (place.longitude - centralMeridian) * gUtm.degToRad);
  // Added after the scaling, which would otherwise shrink the false origins too. The equator
  // itself counts as north.
  return {{gUtm.falseEasting + grid.easting, (place.latitude < 0 ? gUtm.falseNorthing : 0) + grid.northing}, zone};
}

}  // namespace kuv

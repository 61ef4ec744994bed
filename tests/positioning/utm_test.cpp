/*
 * Compares GeodeticToUtm with GeographicLib, first over a dense grid inside three zones and then
 * at the places where the zone or the false northing changes. ReferenceUtm is told the zone rather
 * than working it out, so a wrong zone in the tested code cannot carry over into the expected
 * values.
 */
#include "positioning/utm.h"

#include <GeographicLib/TransverseMercator.hpp>

#include "support/fixtures.h"

namespace kuv {
namespace {

// The reference's own series, which is good to nanometres within a zone.
GroundPoint ReferenceUtm(Geodetic place, int zone) {
  // The central meridian is 6 x zone - 183, so zone 31 has 3 degrees east. Forward gives metres
  // from that meridian and the equator; the false easting and northing are added afterwards.
  double easting = 0;
  double northing = 0;
  GeographicLib::TransverseMercator::UTM().Forward(6.0 * zone - 183, place.latitude, place.longitude, easting,
                                                   northing);
  return {easting + 500000, northing + (place.latitude < 0 ? 10000000 : 0)};
}

TEST(Utm, AgreesWithTheReferenceToATenthOfAMillimetreAcrossAZone) {
  constexpr double kTenthOfAMillimetre = 1e-4;
  // These are zones 1, 32 and 55, by (-177 + 183) / 6 = 1 and so on. Starting at -2.99999 gives 24
  // steps, up to 2.75001, none of which touches a zone's edge. The checks are ASSERTs because one
  // fault could otherwise be reported thousands of times.
  for (const double centralMeridian : {-177.0, 9.0, 147.0})
    for (double latitude = -80; latitude <= 84; latitude += 0.5)
      for (double east = -2.99999; east < 3; east += 0.25) {
        const Geodetic place = {latitude, centralMeridian + east};
        const UtmPosition utm = GeodeticToUtm(place);
        ASSERT_EQ(utm.zone, ToInt(centralMeridian + 183) / 6) << latitude << " " << place.longitude;
        const GroundPoint reference = ReferenceUtm(place, utm.zone);
        ASSERT_NEAR(utm.meters.easting, reference.easting, kTenthOfAMillimetre) << latitude << " " << east;
        ASSERT_NEAR(utm.meters.northing, reference.northing, kTenthOfAMillimetre) << latitude << " " << east;
      }
}

TEST(Utm, TakesTheZoneFromTheLongitudeAloneAndTheFalseNorthingSouthOfTheEquator) {
  struct Case {
    Geodetic place;
    int zone;
  };
  // A zone includes its western edge, so 6 falls in 32. Longitude 180 would by that rule open a
  // zone 61, but it stays in 60, while -180 is in 1.
  for (const auto [place, zone] : {Case{{0, 3}, 31},
                                   {{52, 179.999}, 60},
                                   {{52, 180}, 60},
                                   {{52, -180}, 1},
                                   {{52, 5.999999}, 31},
                                   {{52, 6}, 32},
                                   {{60.5, 4}, 31},  // southern Norway has no zone of its own here
                                   {{-0.000001, 3}, 31}}) {
    const UtmPosition utm = GeodeticToUtm(place);
    EXPECT_EQ(utm.zone, zone) << place.latitude << " " << place.longitude;
    EXPECT_NEAR(utm.meters.northing, ReferenceUtm(place, zone).northing, 1e-4) << place.latitude;
  }
  EXPECT_EQ(GeodeticToUtm({0, 3}).meters, (GroundPoint{500000, 0}));
  // A millionth of a degree of latitude is about 0.11 m, taken off the false northing.
  EXPECT_NEAR(GeodeticToUtm({-0.000001, 3}).meters.northing, 10000000 - 0.11, 0.01);
}

}  // namespace
}  // namespace kuv

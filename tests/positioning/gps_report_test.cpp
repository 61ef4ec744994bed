/*
 * Checks the step from a receiver's sentence to a position report, and from successive positions
 * to an antenna track. Decode() wraps DecodeGpsPosition() with GGA as the default type, and the
 * tests compare quality, DOP, time and coordinates field by field. Garbled or missing fields must
 * come out as unknown, not as zero. The AntennaStep tests feed one GpsFix several positions in a
 * row, so there each call depends on the ones before it.
 */
#include "positioning/gps_report.h"
#include "core/text.h"
#include "positioning/gps_fix.h"

namespace kuv {
namespace {

using enum GpsInputType;
using testing::DoubleNear;
using testing::Optional;

GpsReport Decode(std::string_view sentence, GpsInputType type = GGA, int rtsPggaUnits = 0) {
  return DecodeGpsPosition(sentence, {type, rtsPggaUnits});
}

TEST(GpsReport, ReadsWhatAGgaSentenceSays) {
  const GpsReport report = Decode("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47");
  EXPECT_TRUE(report.usable);
  EXPECT_EQ(report.satellites, 8);
  EXPECT_EQ(report.qualityLabel, "AGPS");
  EXPECT_THAT(report.dop, Optional(0.9F));
  EXPECT_EQ(report.secondOfDay, 12 * 3600 + 35 * 60 + 19);
  // The sentence packs degrees and minutes together: 4807.038 is 48 degrees and 7.038 minutes, or
  // 48.1173 degrees, and 01131.000 is 11.5167 degrees, which lies in zone 32.
  const UtmPosition place = GeodeticToUtm({48 + 7.038 / 60, 11 + 31.0 / 60});
  EXPECT_EQ(report.position->zone, 32);
  EXPECT_EQ(report.position->meters, place.meters);
}

TEST(GpsReport, AFixWithoutAPositionOrEnoughSatellitesIsShownButNotUsable) {
  struct Case {
    std::string_view sentence;
    GpsInputType type;
    std::string_view label;
  };
  // Too few satellites outrank the quality field: quality 4 with 2 satellites reads "NO FIX", and
  // so does an empty quality, which with 8 satellites reads "UNKW". A sentence cut off before its
  // quality has an empty label. A missing coordinate or a wrong hemisphere letter leaves the label
  // as it is and only makes the fix unusable.
  const Case cases[] = {
      {"$GPGGA,123519,4807.038,N,01131.000,E,0,08,0.9,545.4,M,46.9,M,,*47", GGA, "NO FIX"},
      {"$GPGGA,123519,4807.038,N,01131.000,E,4,02,0.9,545.4,M,46.9,M,,*47", GGA, "NO FIX"},
      {"$GPGGA,123519,4807.038,N,01131.000,E,,08,0.9,545.4,M,46.9,M,,*47", GGA, "UNKW"},
      {"$GPGGA,123519,4807.038,N,01131.000,E,,02,0.9,545.4,M,46.9,M,,*47", GGA, "NO FIX"},
      {"$GPGGA,123519,4807.038,N,01131.000,E*47", GGA, ""},
      {"$GPGGA,123519,,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47", GGA, "AGPS"},
      {"$GPGGA,123519,4807.038,,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47", GGA, "AGPS"},
      {"$GPGGA,123519,4807.038,N,01131.000,X,1,08,0.9,545.4,M,46.9,M,,*47", GGA, "AGPS"},
      {"$GPLLK,113616.00,041006,,M,5432109.87,M,3,08,0.010,1212.1,M*47", LLK, "RTK3"},
      {"$GPLLQ,113616.00,041006,412345.67,M, ,M,3,08,0.010,1212.1,M*47", LLQ, "RTK3"},
      {"$GPGGA,123519,5432109.87,N,,E,1,08*47", RTS_PGGA, ""},
  };
  for (const auto& [sentence, type, label] : cases) {
    const GpsReport report = Decode(sentence, type);
    EXPECT_FALSE(report.usable) << sentence;
    EXPECT_EQ(report.qualityLabel, label) << sentence;
  }
}

// Read as 0, they would be a place far from any survey, and the map's origin.
TEST(GpsReport, ACoordinateThatIsNoNumberIsNoPosition) {
  const std::pair<std::string_view, GpsInputType> cases[] = {
      {"$GPGGA,123508,ERR,N,ERR,E,0,00,,,M,,,", RTS_PGGA},
      {"$GPGGA,123519,ERR,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47", GGA},
      {"$GPGGA,123519,4807.038,N,-,E,1,08,0.9,545.4,M,46.9,M,,*47", GGA},
      {"$GPLLK,113616.00,041006,nan,M,5432109.87,M,3,08,0.010,1212.1,M*47", LLK},
  };
  for (const auto& [sentence, type] : cases) {
    const GpsReport report = Decode(sentence, type);
    EXPECT_FALSE(report.usable) << sentence;
    // Checked apart from usable, since a report can be unusable and still carry a position.
    EXPECT_EQ(report.position, std::nullopt) << sentence;
  }
}

TEST(GpsReport, NumbersTheQualityOfAPosSentenceFromOne) {
  const GpsReport report = Decode(
      "$PASHR,POS,0,03,183530.00,2037.76012,N,08704.07373,W,058.48,,359.4,000.0,+000.0,12.3,2.2,0.0,1.0,BQ00*20", POS);
  EXPECT_TRUE(report.usable);
  // The sentence says 0 here, which is reported as 1 and so gets the label that quality 1 has in a
  // GGA sentence.
  EXPECT_EQ(report.quality, 1);
  EXPECT_EQ(report.qualityLabel, "AGPS");
  EXPECT_THAT(report.dop, Optional(12.3F));
  EXPECT_EQ(report.secondOfDay, 18 * 3600 + 35 * 60 + 30);
  EXPECT_EQ(Decode("$PASHR,POS,9,03,183530.00,2037.76012,N*20", POS).qualityLabel, "UNKW");
}

TEST(GpsReport, TakesTheTimeOfEachSentenceFromItsOwnField) {
  // The time follows the position in GLL, but comes second in GGK and first in LLK. In each case
  // 225444.50 is 22 h 54 min 44.5 s, or 82484.5 seconds of the day.
  const std::pair<std::string_view, GpsInputType> cases[] = {
      {"$GPGLL,4916.45,N,12311.12,W,225444.50,A*31", GLL},
      {"$PTNL,GGK,225444.50,102611,4916.45,N,12311.12,W,3,08,1.2,EHT1.2,M*00", GGK},
      {"$GPLLK,225444.50,102611,412345.67,M,5432109.87,M,3,08,0.010,1.2,M*00", LLK},
  };
  for (const auto& [sentence, type] : cases) {
    EXPECT_EQ(Decode(sentence, type).secondOfDay, 22 * 3600 + 54 * 60 + 44.5) << sentence;
    EXPECT_TRUE(Decode(sentence, type).usable) << sentence;
  }
  // Garbled seconds that read as no number or as infinite count as none.
  for (const std::string_view seconds : {"nAn6", "inf", "1e999"}) {
    const std::string sentence =
        "$GPGGA,2254" + std::string(seconds) + ",4807.038,N,01131.000,E,1,08,0.9,545.4,M,,,*00";
    // Only the seconds are lost; the hours and minutes before them still count, giving 82440.
    EXPECT_EQ(Decode(sentence).secondOfDay, 22 * 3600 + 54 * 60) << sentence;
  }
}

TEST(GpsReport, TakesAnRtsPggaGridInFeetWhenTheSentenceSaysSo) {
  const std::string_view inFeet = "$GPGGA,123519,1000.0,N,2000.0,E,1,08,0.9,545.4,F,,,*00";
  // The F after the altitude marks feet for the grid as well. With units 0 these are international
  // feet, 1000 * 0.3048 = 304.8 m; with units 1 they are US survey feet of 1200/3937 m, so 2000
  // become about 609.601 m. With M the numbers are taken as metres.
  EXPECT_NEAR(Decode(inFeet, RTS_PGGA).position->meters.northing, 304.8, 1e-9);
  EXPECT_NEAR(Decode(inFeet, RTS_PGGA, 1).position->meters.easting, 2000 * 1200.0 / 3937, 1e-9);
  EXPECT_NEAR(Decode("$GPGGA,123519,1000.0,N,2000.0,E,1,08,0.9,545.4,M,,,*00", RTS_PGGA).position->meters.northing,
              1000, 1e-9);
}

// Seconds are taken from every decimal of the minutes and rounded once, so that 59.99996 of them carry.
TEST(GpsReport, ShowsAngleFieldsInDegreesMinutesAndSeconds) {
  EXPECT_EQ(LatitudeText("5128.1234"), "51\u00B028'07.4040");
  EXPECT_EQ(LatitudeText("4759.99999999"), "48\u00B000'00.0000");
  EXPECT_EQ(LongitudeText("01131.000"), "11\u00B031'00.0000");
  EXPECT_EQ(LongitudeText("12118.8446777"), "121\u00B018'50.6807");
  // The fraction .9999994 of a minute is 59.999964 seconds, which rounds to 60.0000 and carries
  // through the minutes into the degrees. In the next case .999999 gives 59.99994, which rounds to
  // 59.9999 and carries nothing.
  EXPECT_EQ(LongitudeText("00859.9999994"), "09\u00B000'00.0000");
  EXPECT_EQ(LongitudeText("00859.999999"), "08\u00B059'59.9999");
}

TEST(GpsReport, TakesThePdopOfAGsaLine) {
  // PDOP follows twelve satellite slots, and the empty slots count, so the field is found by its
  // place and not by the number of satellites named.
  EXPECT_THAT(DopOfGsa("$GPGSA,A,3,04,05,,09,12,,,24,,,,,12.3,1.3,2.1*39"), Optional(12.3F));
  EXPECT_EQ(DopOfGsa("$GPGSA,A,1,,,,,,,,,,,,,,,*1E"), std::nullopt);
}

// It would show as P:0.0, and pass any warning mask.
TEST(GpsReport, ADopThatIsNoNumberIsUnknown) {
  // "1e99" is a readable number but exceeds the range of a float, so it counts as unknown like the
  // text that is no number.
  for (const char* dop : {" ", "abc", "-", "nan(1)", "1e99"}) {
    EXPECT_EQ(Decode(Format("$GPGGA,123519,4807.038,N,01131.000,E,1,08,%s,545.4,M,46.9,M,,*47", dop)).dop, std::nullopt)
        << dop;
    EXPECT_EQ(DopOfGsa(Format("$GPGSA,A,3,04,05,,09,12,,,24,,,,,%s,1.3,2.1*39", dop)), std::nullopt) << dop;
  }
}

TEST(AntennaStep, DropsAnOutlierButFollowsTheAntennaWhereverItHasReallyGone) {
  GpsFix fix;
  // All steps share one fix, so the order of the calls below is part of the test. North stays 0
  // and east alone gives the distance.
  const auto step = [&fix](double east, double seconds = 0) { return TakeAntennaStep(fix, {east, 0}, seconds).kind; };
  EXPECT_EQ(step(0), StepKind::FIRST);
  EXPECT_EQ(step(1000.5), StepKind::DROPPED);
  EXPECT_EQ(step(2), StepKind::ON);
  EXPECT_EQ(step(5000), StepKind::DROPPED);
  EXPECT_EQ(step(2), StepKind::ON) << "a near fix ends a run of far ones";
  EXPECT_EQ(step(5000), StepKind::DROPPED);
  EXPECT_EQ(step(9000), StepKind::DROPPED) << "far, but not near the one before";
  EXPECT_EQ(step(9500), StepKind::DROPPED);
  // The third far position in a row that lies near the one before it, after 9000 and 9500, is
  // believed. The 5000 before them does not count, being 4000 away from 9000.
  const AntennaStep fresh = TakeAntennaStep(fix, {9400, 0}, 0);
  EXPECT_EQ(fresh.kind, StepKind::FRESH_START);
  // The step starts at the new place itself and not at the old one, so the jump does not become a
  // stretch of track.
  EXPECT_EQ(fresh.from, (GroundPoint{9400, 0}));
  EXPECT_EQ(fix.position, fresh.from);
  EXPECT_EQ(step(9401), StepKind::ON);
}

TEST(AntennaStep, TakesTheSpeedAcrossMidnight) {
  GpsFix fix;
  TakeAntennaStep(fix, {0, 0}, 86399.5);
  // From 86399.5 to 0.5 is one second once the day wraps, and (3, 4) is 5 from the origin, hence a
  // speed of 5.
  TakeAntennaStep(fix, {3, 4}, 0.5);
  EXPECT_EQ(fix.speed, 5);
  // No time has passed here, so there is nothing to divide the distance by, and the speed becomes
  // 0.
  TakeAntennaStep(fix, {6, 8}, 0.5);
  EXPECT_EQ(fix.speed, 0) << "at the same time";
}

}  // namespace
}  // namespace kuv

/*
 * Checks what a GPS-only survey records and shows for each input type, comparing the file's
 * records as whole lists. GpsRecords() builds the expected records of one line, and Append()
 * strings them together in the order in which lines were sent. The rig's clock moves only when a
 * test advances it, so the expected ticks are exact offsets from kStart. Later tests look at the
 * texts and colours on the screen instead, for the DOP, the warning light and the coordinates.
 */
#include "bench/receivers/gps.h"
#include "core/text.h"
#include "positioning/utm.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;
using enum GpsInputType;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr platform::Tick kStart = 1000000;

auto GpsOnlyOf(GpsInputType type) {
  // Takes the type by value, as the returned function runs after this call has ended. GpsOnly()
  // goes first, so that the type set here is the one that stays.
  return [type](Settings& s) {
    GpsOnly(s);
    s.gpsInputType = type;
  };
}

// The records of one line as the file holds them: 25 characters to a record, and a trailer with the count.
Records GpsRecords(std::string_view line, int count, char flag, platform::Tick tick, std::string_view kinds = "@#") {
  // A line of 60 characters gives '@' with 25, '#' with 25 and '#' with 10 padded to the full 26,
  // then the trailer. Rejected lines use '?' and '"' in place of '@' and '#'. The flag is 'p' for
  // a line whose position was decoded and a blank otherwise.
  Records records;
  for (std::size_t start = 0; start < line.size(); start += 25)
    records.push_back(Padded((start == 0 ? kinds[0] : kinds[1]) + std::string(Slice(line, start, 25)), 26));
  records.push_back(Stamped(Format("!%06d%c", count, flag), tick));
  return records;
}

void Append(Records& records, const Records& more) { records.insert(records.end(), more.begin(), more.end()); }

std::vector<std::string> LinesOf(const std::string& lines) {
  std::vector<std::string> split;
  for (std::size_t start = 0; start < lines.size();) {
    // Relies on each line ending in CR LF, the last one too; the step of 2 passes over that pair.
    const std::size_t end = lines.find("\r\n", start);
    split.push_back(lines.substr(start, end - start));
    start = end + 2;
  }
  return split;
}

// 45000 seconds are 12:30:00, well away from midnight.
Epoch EpochAt(double seconds) { return {.place = WalkedPlace(seconds), .utcSeconds = 45000 + seconds}; }

TEST(GpsSurvey, RecordsEveryInputTypeByteForByte) {
  const std::pair<GpsInputType, std::string_view> kTypes[] = {{GGA_GSA, "GGA"}, {GGA, "GGA"},     {POS, "POS"},
                                                              {LLK, "LLK"},     {LLQ, "LLQ"},     {GLL, "GLL"},
                                                              {GGK, "GGK"},     {RTS_PGGA, "GGA"}};
  for (const auto& [type, identifier] : kTypes) {
    SCOPED_TRACE(InputTypeName(type));
    Rig rig({.screen = "640x480", .settings = GpsOnlyOf(type)});
    rig.StartLogging();
    Records expected;
    int count = 0;
    for (int second = 1; second <= 3; ++second) {
      rig.Advance(1000);
      const std::string lines = ReceiverLines(type, EpochAt(second));
      rig.FromGps(lines);
      for (const std::string& line : LinesOf(lines)) {
        // A position line raises the count before its trailer is written. A GSA line carries the
        // count of the position it belongs to, and no 'p'.
        if (Contains(line, identifier)) Append(expected, GpsRecords(line, ++count, 'p', kStart + 1000 * second));
        if (Contains(line, "GSA")) Append(expected, GpsRecords(line, count, ' ', kStart + 1000 * second));
      }
    }
    EXPECT_THAT(rig.Texts(), IsSupersetOf({"Logging", "3"}));
    rig.Keys("Return");
    rig.EndRun();
    // Asks for the rejected kinds too, so a good line written as rejected would show up as a
    // difference.
    EXPECT_EQ(rig.RecordsOf("@#!?\""), expected);
    EXPECT_THAT(rig.Events(), ElementsAre("$STARTED1", "$PAUSED", "$F      3", "$P      3"));
  }
}

// A GGA line at this second of the walk, with a checksum that fits.
std::string GgaAt(double seconds, int quality = 4, double dop = 1.2) {
  const std::string lines = ReceiverLines(
      GGA, {.place = WalkedPlace(seconds), .utcSeconds = 45000 + seconds, .quality = quality, .dop = dop});
  return lines.substr(0, lines.find('\n') + 1);
}

std::string Line(const std::string& lines) { return lines.substr(0, lines.find('\r')); }

TEST(GpsSurvey, RecordsABadLineAsRejectedAndOneThatIsTooLongCutToItsLongestLength) {
  Rig rig({.settings = GpsOnlyOf(GGA)});
  rig.StartLogging();
  std::string damaged = Line(GgaAt(1));
  // Flips one bit of one character, so the line keeps its length and form but no longer fits its
  // checksum.
  damaged[20] ^= 1;
  // 7 + 190 characters and a checksum of 3 make 200, of which the file is expected to hold the
  // first 151.
  const std::string tooLong = Padded("$GPGGA," + std::string(190, '7'), 197) + "*00";
  const std::string bareLineFeed = Line(GgaAt(2));
  // Four lines in one go: a damaged one, two stray bytes, one that is too long, and a good one
  // that ends in LF alone. The rejected ones leave the count at 0, so the good one is number 1.
  rig.FromGps(damaged + "\r\n\xFF\x01\r\n" + tooLong + "\r\n" + bareLineFeed + "\n");
  Records expected = GpsRecords(damaged, 0, ' ', kStart, "?\"");
  Append(expected, GpsRecords("\xFF\x01", 0, ' ', kStart, "?\""));
  Append(expected, GpsRecords(tooLong.substr(0, 151), 0, ' ', kStart, "?\""));
  Append(expected, GpsRecords(bareLineFeed, 1, 'p', kStart));
  EXPECT_EQ(rig.RecordsOf("@#!?\""), expected);
}

TEST(GpsSurvey, AnRtsPggaStationThatSendsNoChecksumGivesPositions) {
  Rig rig({.screen = "640x480", .settings = GpsOnlyOf(RTS_PGGA)});
  rig.StartLogging();
  Records expected;
  for (int second = 1; second <= 3; ++second) {
    rig.Advance(1000);
    const double northing = 5432100 + second;
    // Has no '*' and no checksum digits at all, which this input type accepts.
    const std::string line = Format("$GPGGA,1235%02d,%.2f,N,412345.67,E,1,08,0.9,545.4,M,,,", second, northing);
    rig.FromGps(line + "\r\n");
    EXPECT_TRUE(rig.Sees(Format("%.2f   m", northing))) << line;
    Append(expected, GpsRecords(line, second, 'p', kStart + 1000 * second));
  }
  EXPECT_EQ(rig.RecordsOf("@#!?\""), expected);
}

// Taken for a first position at 0, 0, the station's "ERR" would make the map's origin, and the good positions
// after it outliers until enough of them agreed.
TEST(GpsSurvey, AnRtsPggaLineWithoutNumbersIsRejectedAndCostsNoPosition) {
  Rig rig({.screen = "640x480", .settings = GpsOnlyOf(RTS_PGGA)});
  rig.StartLogging();
  const std::string garbled = "$GPGGA,123508,ERR,N,ERR,E,0,00,,,M,,,";
  rig.FromGps(garbled + "\r\n");
  Records expected = GpsRecords(garbled, 0, ' ', kStart, "?\"");
  // The first good line must already carry 'p' and the count 1, just as if the garbled one had not
  // come.
  for (int second = 1; second <= 6; ++second) {
    rig.Advance(1000);
    const std::string line =
        Format("$GPGGA,1235%02d,%.2f,N,412345.67,E,1,08,0.9,545.4,M,,,", 8 + second, 5432100.0 + second);
    rig.FromGps(line + "\r\n");
    Append(expected, GpsRecords(line, second, 'p', kStart + 1000 * second));
  }
  rig.Keys("Return");
  rig.EndRun();
  EXPECT_EQ(rig.RecordsOf("@#!?\""), expected);
  EXPECT_THAT(rig.Events(), ElementsAre("$STARTED1", "$PAUSED", "$F      6", "$P      6"));
}

TEST(GpsSurvey, ALineThatBeganBeforeGoIsNeitherRecordedNorCounted) {
  Rig rig({.settings = GpsOnlyOf(GGA)});
  rig.OpenFile();
  const std::string early = GgaAt(1);
  // The '$' arrives before logging starts and the rest after it, so the line belongs to neither
  // side of "Go".
  rig.FromGps(early.substr(0, 20));
  rig.Advance(1000);
  rig.Keys("G");
  rig.FromGps(early.substr(20));
  rig.Advance(1000);
  rig.FromGps(GgaAt(2));
  // The clock has moved one second before "Go" and one after it, hence 2000; the count of 1 shows
  // that the early line was passed over.
  EXPECT_EQ(rig.RecordsOf("@#!?\""), GpsRecords(Line(GgaAt(2)), 1, 'p', kStart + 2000));
}

TEST(GpsSurvey, DecodesOnePositionInEachDisplayIntervalAndRecordsThemAll) {
  // The lines come at 0, 200, ... 1000 ms. At 1 Hz those at 0 and 1000 are decoded. At 2 Hz it is
  // 0 and 600, the first to come 500 ms or more after the last; 1000 is then only 400 ms later and
  // is left out. The interval runs from the last decoded position, not along a fixed raster.
  for (const auto& [rate, flags] : {std::pair(0, "p    p"), {1, "p  p  "}}) {
    Rig rig({.settings = [rate](Settings& s) {
      GpsOnlyOf(GGA)(s);
      s.gpsDisplayRate = rate;
    }});
    rig.StartLogging();
    Records expected;
    for (int fifth = 0; fifth < 6; ++fifth) {
      rig.FromGps(GgaAt(fifth * 0.2));
      Append(expected, GpsRecords(Line(GgaAt(fifth * 0.2)), fifth + 1, flags[fifth], kStart + 200 * fifth));
      rig.Advance(200);
    }
    EXPECT_EQ(rig.RecordsOf("@#!?\""), expected) << "at " << rate + 1 << " Hz";
  }
}

TEST(GpsSurvey, TakesTheDopOfOnlyTheFirstGsaLineAfterAPosition) {
  Rig rig({.settings = GpsOnlyOf(GGA_GSA)});
  rig.StartLogging();
  const std::string gsa = Nmea("GPGSA,A,3,04,05,,09,12,,,24,,,,,12.3,1.3,2.1");
  const std::string other = Nmea("GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1");
  // The GSA line that comes before any position is not recorded, the one after the position is,
  // and the second one after it is ignored, though its DOP differs.
  rig.FromGps(gsa + GgaAt(1) + gsa + other);
  EXPECT_TRUE(rig.Sees("P:12.3"));
  rig.Advance(1000);
  rig.FromGps(GgaAt(2));
  Records expected = GpsRecords(Line(GgaAt(1)), 1, 'p', kStart);
  Append(expected, GpsRecords(Line(gsa), 1, ' ', kStart));
  Append(expected, GpsRecords(Line(GgaAt(2)), 2, 'p', kStart + 1000));
  EXPECT_EQ(rig.RecordsOf("@#!?\""), expected);
  EXPECT_TRUE(rig.Sees("P:12.3")) << "a GGA has no DOP for GGA/GSA";
}

TEST(GpsSurvey, ShowsAPositionSentencesDopWithoutItsDecimalFromTen) {
  Rig rig({.settings = GpsOnlyOf(GGA)});
  rig.Keys("L");
  rig.FromGps(GgaAt(1, 4, 20.5));
  EXPECT_TRUE(rig.Sees("P: 12"));
}

bool IsRedAnywhere(const Picture& picture) {
  return std::ranges::find(picture.pixels, platform::Rgb(255, 0, 0)) != picture.pixels.end();
}

// For GGA/GSA the DOP comes after the position, and the light that a position lights judges the DOP before it.
TEST(GpsSurvey, AnEmptyDopShowsAsMissingAndLeavesTheLightToTheRestOfTheFix) {
  struct Step {
    std::string lines;
    bool red;
    bool dopShown;
  };
  const auto gga = [](int second, const char* hdop) {
    return Nmea(Format("GPGGA,12351%d,4807.038,N,01131.000,E,1,08,%s,545.4,M,46.9,M,,", second, hdop));
  };
  const auto gsa = [](const char* pdop) { return Nmea(Format("GPGSA,A,3,04,05,,09,12,,,24,,,,,%s,1.3,2.1", pdop)); };
  // A DOP of 5.0 exceeds the limit of 4. For GGA it lights red at once. For GGA/GSA it comes too
  // late for its own position, so the second position turns red instead; the empty GSA after that
  // clears the DOP, and the third position is not red.
  const std::pair<GpsInputType, std::vector<Step>> cases[] = {
      {GGA, {{gga(1, "5.0"), true, true}, {gga(2, ""), false, false}}},
      {GGA_GSA,
       {{gga(1, "0.9") + gsa("5.0"), false, true},
        {gga(2, "0.9") + gsa(""), true, false},
        {gga(3, "0.9"), false, false}}},
  };
  for (const auto& [type, steps] : cases) {
    SCOPED_TRACE(InputTypeName(type));
    Rig rig({.settings = [type](Settings& s) {
      GpsOnlyOf(type)(s);
      // 8 satellites and quality 1 pass these two limits, so the DOP alone can turn the light red.
      s.gpsWarning = true;
      s.gpsMinSatellites = 3;
      s.gpsMinQuality = 0;
      s.gpsMaxDop = 4;
    }});
    rig.Keys("L");
    for (const auto& [lines, red, dopShown] : steps) {
      SCOPED_TRACE(lines);
      rig.FromGps(lines);
      EXPECT_EQ(IsRedAnywhere(rig.Look("LoggingWnd")), red);
      EXPECT_EQ(rig.Sees("P:5.0"), dopShown);
      // A missing DOP must be neither shown as a zero nor left as a bare label.
      EXPECT_THAT(rig.Texts(), testing::Not(testing::Contains(testing::AnyOf("P:0.0", "P:"))));
      rig.Advance(1000);
    }
  }
}

struct Shown {
  GpsInputType type;
  std::string sentence;
  CoordinateDisplay display;
  LengthUnit units;
  std::vector<std::string> texts;
};

TEST(GpsSurvey, ShowsTheFixAndItsCoordinatesInEveryDisplayAndUnit) {
  using enum CoordinateDisplay;
  const std::string gga = Nmea("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
  // The expected grid values come from the same conversion that the decoder tests use, so the
  // cases check the choice of unit and the format.
  const UtmPosition utm = GeodeticToUtm({48 + 7.038 / 60, 11 + 31.0 / 60});
  const auto meters = [](double value, const char* format) { return Format(format, value); };
  // The display decides the unit of UTM coordinates, so UTM_METERS shows metres even where the
  // length unit is feet. The grid of RTS_PGGA and of LLK is shown as a grid and never turned into
  // angles; with LAT_LON the RTS_PGGA numbers follow the length unit, and 1000 feet show as
  // 1000.00 ft again. International and US feet differ only from the sixth decimal of the factor
  // on, which still changes the second decimal of a northing in the millions.
  const Shown cases[] = {
      {GGA,
       gga,
       LAT_LON,
       LengthUnit::METERS,
       {"Sat:  8", "AGPS", "P:0.9", "N", "48\u00B007'02.2800", "E", "11\u00B031'00.0000"}},
      {GGA,
       Nmea("GPGGA,123519,4759.9999994,N,00859.9999994,E,1,08,0.9,545.4,M,46.9,M,,"),
       LAT_LON,
       LengthUnit::METERS,
       {"48\u00B000'00.0000", "09\u00B000'00.0000"}},
      {GGA,
       gga,
       UTM_METERS,
       LengthUnit::FEET,
       {meters(utm.meters.northing, "%.2f   m"), meters(utm.meters.easting, "%.2f"), "Z32"}},
      {GGA, gga, UTM_FEET, LengthUnit::METERS, {meters(utm.meters.northing / 0.3048, "%.2f  ft")}},
      {GGA, gga, UTM_US_FEET, LengthUnit::METERS, {meters(utm.meters.northing / 0.304800609601219, "%.2f  USft")}},
      {GGA,
       Nmea("GPGGA,123519,4807.038,S,01131.000,W,0,08,0.9,545.4,M,46.9,M,,"),
       LAT_LON,
       LengthUnit::METERS,
       {"NO FIX", "N/A"}},
      {RTS_PGGA,
       "$GPGGA,123519,1000.0,N,2000.0,E,1,08,0.9,545.4,F,,,*00\r\n",
       LAT_LON,
       LengthUnit::FEET,
       {"N", "1000.00      ft", "E", "2000.00      ft"}},
      {LLK,
       Nmea("GPLLK,123519,122126,412345.67,M,5432109.87,M,3,08,0.010,1.2,M"),
       UTM_METERS,
       LengthUnit::US_FEET,
       {"RTK3", "P:0.0", "5432109.87   m", "412345.67    m"}},
      {LLK,
       Nmea("GPLLK,123519,122126,412345.67,M,5432109.87,M,3,08,0.010,1.2,M"),
       UTM_FEET,
       LengthUnit::METERS,
       {meters(5432109.87 / 0.3048, "%.2f  ft")}},
  };
  for (const auto& [type, sentence, display, units, texts] : cases) {
    SCOPED_TRACE(sentence);
    Rig rig({.screen = "640x480", .settings = [&](Settings& s) {
               GpsOnlyOf(type)(s);
               s.coordinateDisplay = display;
               s.units = units;
             }});
    rig.Keys("L");
    rig.FromGps(sentence);
    EXPECT_THAT(rig.Texts(), IsSupersetOf(texts));
  }
}

}  // namespace
}  // namespace kuv

/*
 * Loads positions from survey files and checks their places, order and units. One test makes whole
 * runs with simulated receivers and reads the data files back; the others build files by hand from
 * fixed-length records. Loading identifies the file's kind and record length, takes the way of
 * reading from the G record, and then goes through the sentences and places the sensor by the
 * file's offsets. The first usable position only begins the path, so the expected lists are at
 * least one shorter than the number of good sentences.
 */
#include "positioning/survey_positions.h"

#include "bench/receivers/gps.h"
#include "bench/receivers/total_station.h"
#include "core/text.h"
#include "datafile/records.h"
#include "positioning/utm.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;
using enum GpsInputType;
using enum ExternalFileKind;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::string_literals;

// The hand-made files are written with this record length and cut up by it again; if the two
// differed, records would be split at the wrong bytes.
constexpr int kLength = 27;

// Where the antenna was, as the receiver of that type gives it: a grid receiver in the field's own grid.
GroundPoint PlaceOfAntenna(GpsInputType type, double second) {
  // Grid types add the walk to the field's coordinates. The rest go through latitude and
  // longitude, so their expected place comes out of the UTM conversion.
  const Place place = WalkedPlace(second);
  if (type == LLK || type == LLQ || type == RTS_PGGA || type == RTS_TRIMBLE)
    return {kFieldEasting + place.east, kFieldNorthing + place.north};
  return GeodeticToUtm({LatitudeOf(place), LongitudeOf(place)}).meters;
}

// Grid coordinates come to the millimetre, and minutes are read to five decimals at most: 2 cm. A receiver that
// gives only four is 20 cm off.
double Resolution(GpsInputType type) {
  if (type == GLL) return 0.2;
  // Tells grid types from geographic ones without a second list. It relies on the walk starting at
  // north 0, where a grid type gives exactly kFieldNorthing.
  return PlaceOfAntenna(type, 0).northing == kFieldNorthing ? 0.002 : 0.03;
}

// A run that walks for that many seconds and records what the receiver or the station says.
std::string RecordedWalk(GpsInputType type, int seconds) {
  Rig rig({.settings = [type](Settings& s) {
    s.instrumentEnabled = false;
    s.gpsEnabled = true;
    s.gpsInputType = type;
  }});
  rig.StartLogging();
  for (int second = 1; second <= seconds; ++second) {
    // The clock moves on before the fix comes in, so the fix for a second arrives when that second
    // has passed.
    rig.Advance(1000);
    const Place place = WalkedPlace(second);
    rig.FromGps(type == RTS_TRIMBLE
                    ? TotalStationBlock(second, {kFieldEasting + place.east, kFieldNorthing + place.north}, 101.25)
                    : ReceiverLines(type, {.place = place, .utcSeconds = 45000.0 + second}));
  }
  if (type == RTS_TRIMBLE) rig.FromGps(">");  // which tells that the last block is whole
  rig.Keys("Return");
  rig.EndRun();
  return rig.DataFile();
}

TEST(SurveyPositions, AFileOfEachInputTypeComesBackOntoThePlacesWhereItWasWalked) {
  constexpr int kSeconds = 6;
  for (const GpsInputType type : {GGA_GSA, GGA, POS, LLK, LLQ, GLL, GGK, RTS_PGGA, RTS_TRIMBLE}) {
    SCOPED_TRACE(InputTypeName(type));
    const std::vector<GroundPoint> loaded = SurveyFilePositions(RecordedWalk(type, kSeconds), LengthUnit::METERS);
    // With the sensor at the antenna, the first position only begins the path.
    ASSERT_EQ(loaded.size(), kSeconds - 1);
    // Second 1 is used up by the beginning of the path, so second 2 is at index 0 and second 6 at
    // index 4.
    for (int second = 2; second <= kSeconds; ++second)
      EXPECT_LT(Distance(loaded[second - 2], PlaceOfAntenna(type, second)), Resolution(type)) << "at " << second;
  }
}

std::string Record(std::string_view fields) { return PlainRecord(fields, kLength); }

// A sentence that does not fit one record is spread over several, which are joined here in order.
std::string Item(std::string_view text, const ItemKinds& kinds = kGpsItem) {
  std::string records;
  for (const std::string& record : ItemRecords(text, kinds, {1, 'p', 1000}, kLength)) records += record;
  return records;
}

// The head of one of this system's files: its first record says in which unit the run worked.
std::string Head(char gpsType, char unit = ' ', LengthUnit units = LengthUnit::METERS, std::string_view offsets = "") {
  // Padding to 17 puts the unit at byte 17 and the type digit at byte 19, with a '0' between them.
  // Two offsets of seven characters end at byte 14 and so fit before the unit.
  std::string gpsRecord = Padded(std::string("G") + std::string(offsets), 17) + unit + '0' + gpsType;
  return Record("KUVQZW  W327GPS" + std::to_string(Index(units)) + "0002  3") + Record("Hq1221140A  0.200") +
         Record(gpsRecord);
}

// Where there is no carriage return, find gives npos and the whole text is kept.
std::string Line(std::string_view lines) { return std::string(lines.substr(0, lines.find('\r'))); }

// Walking north along the zone's central meridian, which is grid north, by thousandths of a minute: 1.853 m.
std::string GgaAt(int thousandths, std::string_view tail = "") {
  // GgaAt(5) gives 4800.0050000, which is 48 degrees and 0.005 minutes. The three digits hold
  // values up to 999. The tail is printed with its length, because a string_view need not end in a
  // null character.
  return Line(Nmea(Format("GNGGA,130431.00,4800.%03d0000,N,00900.0000000,E,4,12,0.7,512.3,M,47.9,M,,%.*s", thousandths,
                          static_cast<int>(tail.size()), tail.data())));
}

// Dividing by 60 turns minutes into degrees, so 3 gives 48.00005.
double NorthingOf(int thousandths) { return GeodeticToUtm({48 + thousandths / 1000.0 / 60, 9}).meters.northing; }

std::vector<double> Northings(const std::vector<GroundPoint>& points) {
  std::vector<double> northings;
  for (const GroundPoint& point : points) northings.push_back(point.northing);
  return northings;
}

// Compares in order and also by size, so a missing, extra or swapped position fails as well as a
// misplaced one.
auto NorthingsOf(std::initializer_list<int> thousandths) {
  std::vector<double> northings;
  for (const int each : thousandths) northings.push_back(NorthingOf(each));
  return testing::Pointwise(testing::DoubleNear(1e-6), northings);
}

TEST(SurveyPositions, IdentifiesAFileByTheMarkInItsFirstEightBytes) {
  struct Case {
    std::string head;
    ExternalFileKind kind;
    int recordLength;
  };
  // Eight bytes of mark, sixteen blanks and the line feed make 25: the record length is counted
  // with its line feed.
  const std::string tail = std::string(16, ' ') + "\n" + std::string(60, 'x');
  const Case cases[] = {
      {"xxVKxxxx" + tail, VK, 25},
      {"QAX....." + tail, VK, 25},
      {"..WP.VK." + tail, VK, 25},
      {"WP......" + tail, WP, 25},
      {"KUVQZW  " + tail, KUV, 25},
      {"...YV..." + tail, YV, 25},
      {"KUVQZW  W327GPS" + std::string(20, ' ') + "\n" + tail, KUV, 36},
      {"KUVQZW  W327GPS" + std::string(21, ' ') + "\n" + tail, UNSUPPORTED, 0},
      {"KUV\n", UNSUPPORTED, 0},
      {"KU\0V....\n"s, UNSUPPORTED, 0},
      {"........" + tail, UNSUPPORTED, 0},
      {"KUVQZW  W327GPS00002  3", UNSUPPORTED, 0},
  };
  // The table also draws the limits. A first line of 36 bytes is taken and one of 37 is not, VK
  // wins over WP when both appear, and an unsupported head gives length 0. The head with a null
  // character inside needs the s suffix, or the string would end there.
  for (const auto& [head, kind, recordLength] : cases) {
    const SurveyFileHead identified = IdentifySurveyFile(head, LengthUnit::METERS);
    EXPECT_EQ(identified.kind, kind) << head;
    EXPECT_EQ(identified.recordLength, recordLength) << head;
  }
}

TEST(SurveyPositions, TakesTheInputTypeAndUnitFromTheFirstGRecordAtTheKindsPlaces) {
  struct Case {
    std::string_view mark;
    std::string_view gpsRecord;  // from byte 15 on
    std::optional<int> type;     // of the reading; nothing for a file that gives no position
    int unit;
  };
  // KUV and YV hold the type at byte 19 and the unit at byte 17, WP the other way round: "  7 0"
  // is type 7 with unit 0. The types here other than 7 and 9 give unit -1. For type 7 a blank unit
  // gives -1 in KUV but ' ' - '0' = -16 in YV. Type 9 is read in KUV if a unit is given and
  // refused in WP and YV, while 8 is read in WP alone.
  const Case cases[] = {
      {"KUV", "  3 2", 2, -1}, {"KUV", "  1 7", 7, 1}, {"KUV", "  2 9", 9, 2},  {"KUV", "    9", {}, 0},
      {"KUV", "    8", {}, 0}, {"KUV", "  3 7", 7, 3}, {"KUV", "    x", {}, 0}, {"KUV", "    7", 7, -1},
      {"WP", "  1 9", 1, -1},  {"WP", "  7 0", 7, 0},  {"WP", "  8  ", 8, -1},  {"WP", "  x  ", {}, 0},
      {"WP", "  9 3", {}, 0},  {"WP", "  9  ", {}, 0}, {"YV", "  0 7", 7, 0},   {"YV", "    7", 7, ' ' - '0'},
      {"YV", "  0 9", {}, 0},  {"YV", "  0 8", {}, 0}, {"YV", "    6", 6, -1},
  };
  for (const auto& [mark, gpsRecord, type, unit] : cases) {
    SCOPED_TRACE(std::string(mark) + " " + std::string(gpsRecord));
    const std::string bytes = Record(Padded(mark, 12)) + Record("H") + Record(Padded("G", 15) + std::string(gpsRecord));
    const SurveyFileHead head = IdentifySurveyFile(bytes, LengthUnit::METERS);
    const std::optional<SurveyReading> reading = FindSurveyReading(head, RecordsIn(bytes, kLength));
    ASSERT_EQ(reading.has_value(), type.has_value());
    if (!reading) continue;
    EXPECT_EQ(reading->typeDigit, *type);
    EXPECT_EQ(reading->unitDigit, unit);
  }
  // Good sentences are not enough: without a G record nothing tells how to read them, so the
  // result is empty.
  const std::string noGpsRecord = Record("KUVQZW") + Record("H") + Record("L") + Item(GgaAt(1)) + Item(GgaAt(2));
  EXPECT_FALSE(FindSurveyReading(IdentifySurveyFile(noGpsRecord, LengthUnit::METERS), RecordsIn(noGpsRecord, kLength)));
  EXPECT_THAT(SurveyFilePositions(noGpsRecord, LengthUnit::METERS), IsEmpty());
}

TEST(SurveyPositions, EachDamagedSentenceCostsOnlyItself) {
  std::string damaged = GgaAt(5);
  damaged[20] ^= 1;
  // The argument of GgaAt tells the sentences apart: 5 is damaged, 3 is stored as rejected, 7 and
  // 9 are incomplete and 8 is too long. What is left is 1, 2, 6 and 4, in the order of the file
  // and not sorted by northing.
  const std::string bytes =
      Head('1') + Item(GgaAt(1)) + Item(GgaAt(2)) + Item(damaged) +                            //
      Item(Line(Nmea("GNGGA,130431.00,,N,00900.0000000,E,4,12,0.7,512.3,M,47.9,M,,"))) +       // no latitude
      Item(Line(Nmea("GNGGA,130431.00,4800.0060000,N,00900.0000000,X,4,12,0.7,512.3,M,,"))) +  // nor hemisphere
      Item(GgaAt(3), kRejectedGpsItem) +                                                       //
      Record("@" + GgaAt(7).substr(0, 25)) + Record("X$CONN BREAK") +                          // the rest is lost
      Item(Line(Nmea("GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1"))) +                        //
      Item(GgaAt(8, std::string(240, '0'))) +                                                  // far too long
      Item(GgaAt(6)) + Item(GgaAt(4)) + Item(GgaAt(9)).substr(0, 2 * kLength + 5);             // cut short at the end
  // The first only begins the path.
  EXPECT_THAT(Northings(SurveyFilePositions(bytes, LengthUnit::METERS)), NorthingsOf({2, 6, 4}));
}

TEST(SurveyPositions, KeepsTheFirstAndEveryNthPositionSentenceSkippingThoseWithAWrongChecksum) {
  std::string bytes = Head('1');
  for (int metres = 1; metres <= 9; ++metres) {
    // Adding 20 sets the wrong ones apart, so one that slipped through would show as a northing of
    // 21 or more. The flipped bit hits the checksum's last digit and leaves the position readable.
    std::string wrong = GgaAt(metres + 20);
    wrong.back() ^= 1;
    bytes += Item(GgaAt(metres)) + Item(wrong);
  }
  const SurveyReading reading =
      *FindSurveyReading(IdentifySurveyFile(bytes, LengthUnit::METERS), RecordsIn(bytes, kLength));
  // The count does not look at checksums: nine good and nine wrong sentences make 18.
  EXPECT_EQ(CountSurveyPositions(reading, RecordsIn(bytes, kLength)), 18);
  std::vector<GroundPoint> kept;
  // With a step of 3, metres 1, 4 and 7 are kept. The callback returns false at its second place,
  // which ends the pass.
  ForEachSurveyPosition(reading, 3, LengthUnit::METERS, RecordsIn(bytes, kLength), [&](GroundPoint place) {
    kept.push_back(place);
    return kept.size() < 2;
  });
  // The first of the three is kept, but only begins the path.
  EXPECT_THAT(Northings(kept), NorthingsOf({4, 7}));
}

TEST(SurveyPositions, GridPositionsAreConvertedFromTheirUnitAndNeedNoChecksum) {
  struct Case {
    char type;
    char unit;
    std::string sentence;
    LengthUnit working;
    GroundPoint expected;
  };
  const GroundPoint block = {412345.67, 5432109.87};
  // The unit digit is read differently by type. For 9, 0 is metres, 1 the foot of 0.3048 m and 2
  // that of 0.304800609601219 m. For 7 the sentence's letter counts too: M is metres for 0, 1 and
  // 2 alike, while F gives the longer foot for 1, 0.3048 for a blank and unchanged values for 2.
  // The northing stands first in these sentences, so 1000 and 2000 feet become an easting of 609.6
  // and a northing of 304.8.
  const Case cases[] = {
      {'9', '0', ">5=1001,37=5432109.870,38=412345.670,39=101.250", LengthUnit::METERS, block},
      {'9', '1', ">37=1000,38=2000", LengthUnit::METERS, {609.6, 304.8}},
      {'9',
       '2',
       ">37=1000,38=2000",
       LengthUnit::FEET,
       {2000 * 0.304800609601219 / 0.3048, 1000 * 0.304800609601219 / 0.3048}},
      {'7',
       '1',
       "$GPGGA,123519,1000.0,,2000.0,,1,00,0.0,5.3,F,,,,*00",
       LengthUnit::METERS,
       {2000 * 0.304800609601219, 1000 * 0.304800609601219}},
      {'7', ' ', "$GPGGA,123519,1000.0,,2000.0,,1,00,0.0,5.3,F,,,,*00", LengthUnit::METERS, {609.6, 304.8}},
      {'7', '0', "$GPGGA,123519,1000.0,,2000.0,,1,00,0.0,5.3,M,,,,", LengthUnit::METERS, {2000, 1000}},
      {'7', '2', "$GPGGA,123519,1000.0,,2000.0,,1,00,0.0,5.3,F,,,,*00", LengthUnit::METERS, {2000, 1000}},
      {'7',
       '2',
       "$GPGGA,123519,1000.0,,2000.0,,1,00,0.0,5.3,M,,,,*00",
       LengthUnit::FEET,
       {2000 * 3.28084, 1000 * 3.28084}},
      {'7',
       '1',
       "$GPGGA,123519,1000.0,,2000.0,,1,00,0.0,5.3,M,,,,*00",
       LengthUnit::FEET,
       {2000 * 3.28084, 1000 * 3.28084}},
      {'3', ' ', Line(Nmea("GPLLK,123519,122126,412345.67,M,5432109.87,M,3,08,0.010,1.2,M")), LengthUnit::METERS,
       block},
  };
  // Two of the type 7 sentences differ in nothing but F and M and both end in *00, which cannot
  // fit both; another has no checksum at all.
  for (const auto& [type, unit, sentence, working, expected] : cases) {
    SCOPED_TRACE(sentence);
    // The first position only begins the path.
    const std::vector<GroundPoint> loaded =
        SurveyFilePositions(Head(type, unit) + Item(sentence) + Item(sentence), working);
    ASSERT_EQ(loaded.size(), 1U);
    EXPECT_NEAR(loaded[0].easting, expected.easting, 1e-6);
    EXPECT_NEAR(loaded[0].northing, expected.northing, 1e-6);
  }
  // Halves in separate items do not join. Had the first two been combined, they would have begun
  // the path and two positions would come back. As it is, the fourth item begins it and the fifth
  // is the result.
  const std::string unlabelled = Head('9', '0') + Item(">37=5432109.870") + Item(">38=412345.670") +
                                 Item(">37=,38=412345.670") + Item(">37=5432109.870,38=412345.670") +
                                 Item(">37=5432110.870,38=412345.670");
  EXPECT_THAT(SurveyFilePositions(unlabelled, LengthUnit::METERS), ElementsAre(GroundPoint{412345.67, 5432110.87}));
}

TEST(SurveyPositions, PlacesTheSensorByTheFilesOffsetsInTheUnitOfItsRun) {
  // Two feet to the left and ten behind, in a file of a run in feet.
  std::string bytes = Head('1', ' ', LengthUnit::FEET, "   2.00  10.00");
  for (int step = 1; step <= 6; ++step) bytes += Item(GgaAt(step));
  const SurveyFileHead head = IdentifySurveyFile(bytes, LengthUnit::METERS);
  ASSERT_TRUE(head.offsets);
  // The run worked in feet and the loading works in metres, so 2 * 0.3048 gives 0.6096 and 10 *
  // 0.3048 gives 3.048.
  EXPECT_FLOAT_EQ(head.offsets->cross, 0.6096F);
  EXPECT_FLOAT_EQ(head.offsets->along, 3.048F);

  // The path reaches 3.048 m back from the third position on.
  const std::vector<GroundPoint> loaded = SurveyFilePositions(bytes, LengthUnit::METERS);
  // The second position has 1.853 m of path behind it, less than the tow of 3.048 m, and gives
  // nothing; the third has 3.706 m. Six sentences less two leave four, and index 0 belongs to step
  // 3.
  ASSERT_EQ(loaded.size(), 4U);
  for (std::size_t i = 0; i < loaded.size(); ++i) {
    EXPECT_NEAR(loaded[i].northing, NorthingOf(static_cast<int>(i) + 3) - 3.048, 1e-6) << i;
    // The central meridian has easting 500000, and the left of a walk north is west, so the cross
    // offset is subtracted.
    EXPECT_NEAR(loaded[i].easting, 500000 - 0.6096, 1e-6) << i;
  }
}

}  // namespace
}  // namespace kuv

/*
 * Checks how lines of delimited text become ground points in the working unit. Single lines go
 * through AsciiPositionOf, and whole texts are counted or walked with a callback, often cut into
 * blocks to show that the cuts do not matter. A line without a usable place yields nothing but
 * does not end the reading, whereas an empty line does.
 */
#include "positioning/ascii_positions.h"

#include <gmock/gmock.h>

#include "positioning/utm.h"

namespace kuv {
namespace {

using enum AsciiCoordinates;
using testing::ElementsAre;
using testing::IsEmpty;

// Columns count from 0, and the northing's column comes first in AsciiColumns, although a
// GroundPoint begins with the easting.
constexpr AsciiColumns kUtm = {.north = 1, .east = 0, .delimiter = ' ', .coordinates = UTM_METERS};

std::vector<GroundPoint> Read(std::string_view bytes, const AsciiColumns& columns = kUtm,
                              LengthUnit working = LengthUnit::METERS) {
  return AsciiFilePositions(bytes, columns, working);
}

TEST(AsciiPositions, TakesTheNumberedColumnsCountingOnlyThoseThatBeginWithANumber) {
  struct Case {
    std::string line;
    AsciiColumns columns;
    std::optional<GroundPoint> place;
  };
  // In the third case "pt", "x" and the empty field are not counted, so the coordinates are
  // columns 0 and 1. In the fourth "P17" is counted, which makes them columns 2 and 3. A field of
  // 31 characters is still read, but one of 32 leaves the line without a place, as do a number too
  // large for a double and one that is not a number.
  const Case cases[] = {
      {"412345.67 5432109.87", kUtm, GroundPoint{412345.67, 5432109.87}},
      {"  412345.67     5432109.87  ", kUtm, GroundPoint{412345.67, 5432109.87}},
      {"pt;x;412345.67;;5432109.87", {1, 0, ';', UTM_METERS}, GroundPoint{412345.67, 5432109.87}},
      {"P17,3,+412345.67,-5432109.87", {3, 2, ',', UTM_METERS}, GroundPoint{412345.67, -5432109.87}},
      {"1\t2\t3\t4", {3, 0, '\t', UTM_METERS}, GroundPoint{1, 4}},
      {"412345.67", kUtm, std::nullopt},
      {"412345.67 north", kUtm, std::nullopt},
      {"412345.67 5432109.87", {1, 5, ' ', UTM_METERS}, std::nullopt},
      {"412345.67 " + std::string(31, '5'), kUtm, GroundPoint{412345.67, 5555555555555555555555555555555.0}},
      {"412345.67 " + std::string(32, '5'), kUtm, std::nullopt},
      {"412345.67 1e999", kUtm, std::nullopt},
      {"412345.67 -nan", kUtm, std::nullopt},
  };
  for (const auto& [line, columns, place] : cases) {
    const std::optional<GroundPoint> read = AsciiPositionOf(line, columns, LengthUnit::METERS);
    EXPECT_EQ(read, place) << line;
  }
}

TEST(AsciiPositions, ConvertsEachKindOfCoordinatesToTheWorkingUnit) {
  // The two feet differ by about two parts in a million, which comes to some 35 feet on a northing
  // of 5.3 million metres, so mixing them up would fail the tolerance below.
  constexpr double kUsFoot = 0.304800609601219;
  const GroundPoint utm = GeodeticToUtm({48.1, 9.2}).meters;
  struct Case {
    AsciiCoordinates coordinates;
    LengthUnit working;
    GroundPoint expected;
  };
  // The same two numbers, 9.2 east and 48.1 north, are read as degrees, metres or either foot.
  // Feet of one kind reach the other by way of metres, as in 9.2 * kUsFoot / 0.3048.
  const Case cases[] = {
      {LAT_LON, LengthUnit::METERS, utm},
      {LAT_LON, LengthUnit::FEET, {utm.easting / 0.3048, utm.northing / 0.3048}},
      {LAT_LON, LengthUnit::US_FEET, {utm.easting / kUsFoot, utm.northing / kUsFoot}},
      {UTM_METERS, LengthUnit::FEET, {9.2 / 0.3048, 48.1 / 0.3048}},
      {UTM_FEET, LengthUnit::METERS, {9.2 * 0.3048, 48.1 * 0.3048}},
      {UTM_FEET, LengthUnit::FEET, {9.2, 48.1}},
      {UTM_FEET, LengthUnit::US_FEET, {9.2 * 0.3048 / kUsFoot, 48.1 * 0.3048 / kUsFoot}},
      {UTM_US_FEET, LengthUnit::FEET, {9.2 * kUsFoot / 0.3048, 48.1 * kUsFoot / 0.3048}},
      {UTM_US_FEET, LengthUnit::US_FEET, {9.2, 48.1}},
  };
  for (const auto& [coordinates, working, expected] : cases) {
    const std::optional<GroundPoint> read = AsciiPositionOf("9.2 48.1", {1, 0, ' ', coordinates}, working);
    ASSERT_TRUE(read);
    EXPECT_NEAR(read->easting, expected.easting, 1e-7) << Index(coordinates) << " " << Index(working);
    EXPECT_NEAR(read->northing, expected.northing, 1e-7) << Index(coordinates) << " " << Index(working);
  }
  EXPECT_FALSE(AsciiPositionOf("9.2 90.5", {1, 0, ' ', LAT_LON}, LengthUnit::METERS)) << "no such latitude";
  EXPECT_FALSE(AsciiPositionOf("180.5 48.1", {1, 0, ' ', LAT_LON}, LengthUnit::METERS)) << "no such longitude";
}

TEST(AsciiPositions, ReadsLinesOfEitherEndingUpToTheFirstEmptyOneWhereverTheBlocksEnd) {
  const std::string file = "1 10\r\n2 20\n3 30\r\n" + std::string(300, '4') + " 40\n5 50\n6 60\r\n\n7 70\n";
  // Going through all sizes puts a cut at each place in the text, even between a CR and its line
  // feed.
  for (std::size_t blockSize = 1; blockSize <= file.size(); ++blockSize) {
    SCOPED_TRACE(blockSize);
    // The long fourth line counts here although it yields no position, so six lines give five
    // eastings. The line after the empty one is not reached.
    EXPECT_EQ(CountAsciiLines(BlocksIn(file, blockSize)), 6);
    std::vector<double> eastings;
    ForEachAsciiPosition(kUtm, 1, LengthUnit::METERS, BlocksIn(file, blockSize), [&](GroundPoint place) {
      eastings.push_back(place.easting);
      return true;
    });
    EXPECT_THAT(eastings, ElementsAre(1, 2, 3, 5, 6)) << "a line that is too long is left out";
  }
  EXPECT_THAT(Read("1 10\n2 20"), ElementsAre(GroundPoint{1, 10}, GroundPoint{2, 20})) << "without a last line feed";
  EXPECT_THAT(Read("1 10\r"), ElementsAre(GroundPoint{1, 10}));
  // The first line has 1 + 253 + 1 = 255 characters and is read. The second has 256 and is left
  // out, and the reading goes on with the third.
  EXPECT_THAT(Read("1" + std::string(253, ' ') + "9\n2" + std::string(254, ' ') + "9\r\n3 9"),
              ElementsAre(GroundPoint{1, 9}, GroundPoint{3, 9}))
      << "255 characters and a CR are the most";
  EXPECT_THAT(Read("\r\n1 10\n"), IsEmpty());
}

TEST(AsciiPositions, KeepsTheFirstAndEveryNthLineWhetherItHoldsAPlaceOrNot) {
  const std::string file = "1 10\n2 20\nnone\n4 40\n5 50\n6 60\n7 70\n";
  std::vector<double> eastings;
  ForEachAsciiPosition(kUtm, 3, LengthUnit::METERS, BlocksIn(file, 8), [&](GroundPoint place) {
    eastings.push_back(place.easting);
    return true;
  });
  EXPECT_THAT(eastings, ElementsAre(1, 4, 7));
  eastings.clear();
  ForEachAsciiPosition(kUtm, 2, LengthUnit::METERS, BlocksIn(file, 8), [&](GroundPoint place) {
    eastings.push_back(place.easting);
    return eastings.size() < 2;
  });
  EXPECT_THAT(eastings, ElementsAre(1, 5)) << "the line of none is a turn too";
}

}  // namespace
}  // namespace kuv

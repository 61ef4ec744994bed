/*
 * Checks how a stream of total station text is cut into blocks that begin with '>' and how a
 * position is picked from them, 37 being the northing and 38 the easting. The framer reports a
 * block's beginning together with the text of the block before and, once both coordinates are
 * known, the text so far at line ends.
 */
#include "positioning/rts_block.h"

#include "support/framing.h"

namespace kuv {

void PrintTo(const RtsBlockBegins& begins, std::ostream* out) {
  *out << "begins after " << testing::PrintToString(begins.previous);
}

void PrintTo(const RtsBlockLine& line, std::ostream* out) {
  if (line.position) *out << "at (" << line.position->easting << ", " << line.position->northing << ") ";
  *out << "so far " << testing::PrintToString(line.soFar);
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An absent previous text means that no block came before this one.
RtsBlockEvent Begins() { return RtsBlockBegins{}; }
RtsBlockEvent Ends(std::string previous) { return RtsBlockBegins{std::move(previous)}; }
RtsBlockEvent At(double easting, double northing, std::string soFar) {
  return RtsBlockLine{GroundPoint{easting, northing}, std::move(soFar)};
}
RtsBlockEvent SoFar(std::string soFar) { return RtsBlockLine{std::nullopt, std::move(soFar)}; }

TEST(RtsBlockFramer, GivesEachPositionOnceAtTheLineEndThatCompletesIt) {
  EXPECT_THAT(FramesIn<RtsBlockFramer>(">\r\n37=5432109.87,\r\n"), ElementsAre(Begins()));
  // Carriage returns vanish and a line feed turns into a comma once something follows it: hence
  // the double comma after 5432109.87 and none at the end.
  EXPECT_THAT(FramesIn<RtsBlockFramer>(">\r\n37=5432109.87,\r\n38=412345.67\r\n"),
              ElementsAre(Begins(), At(412345.67, 5432109.87, ">,37=5432109.87,,38=412345.67")));
  EXPECT_THAT(FramesIn<RtsBlockFramer>(">37=1,38=2\r\n>37=3,38=4\r\n"),
              ElementsAre(Begins(), At(2, 1, ">37=1,38=2"), Ends(">37=1,38=2"), At(4, 3, ">37=3,38=4")));
}

TEST(RtsBlockFramer, GivesTheBlockSoFarAtEachLineEndFromItsPositionOn) {
  EXPECT_THAT(FramesIn<RtsBlockFramer>(">38=2,37=1\r\n39=3\r\n\r\n37=4,38=5"),
              ElementsAre(Begins(), At(2, 1, ">38=2,37=1"), SoFar(">38=2,37=1,39=3"), SoFar(">38=2,37=1,39=3,")))
      << "a line under way is not yet part of it";
}

TEST(RtsBlockFramer, AValueThatIsEmptyOrNoNumberGivesNoPosition) {
  // Without both values there is no line event at all, just the block's beginning.
  for (const char* block : {">37=,38=2\r\n", ">37=1,38=\r\n", ">37=1\r\n38=\r\n", ">37=1\r\n", ">37=x,38=2\r\n",
                            ">37=ERR\r\n38=ERR\r\n", ">37=1,38=nan\r\n", ">37=-,38=2\r\n"})
    EXPECT_THAT(FramesIn<RtsBlockFramer>(block), ElementsAre(Begins())) << block;
  EXPECT_THAT(FramesIn<RtsBlockFramer>(">37=1x,38=2\r\n"), ElementsAre(Begins(), At(2, 1, ">37=1x,38=2")))
      << "a number is read as far as it goes";
}

TEST(RtsBlockFramer, KeepsTheBlockAsItCameButForItsCarriageReturnsAndLastLineFeed) {
  // Text before the first '>' belongs to no block and is dropped, even though it holds both
  // coordinates.
  EXPECT_THAT(FramesIn<RtsBlockFramer>("37=1,38=2\r\n>5=7\r\n\r\n6=8\r\n>"), ElementsAre(Begins(), Ends(">5=7,,6=8")));
  EXPECT_THAT(FramesIn<RtsBlockFramer>(">5=7,\n>5=7>"), ElementsAre(Begins(), Ends(">5=7,"), Ends(">5=7")))
      << "a block that ends within its line keeps its last character";
  EXPECT_THAT(FramesIn<RtsBlockFramer>("\r\n37=1,38=2\r\n"), IsEmpty());
}

TEST(RtsBlockFramer, KeepsTheBeginningOfABlockThatIsTooLong) {
  const std::string longLine = std::string(RtsBlockFramer::kLongestBlock, '9');
  // The five events are the beginning, the position, the long line, the blank line and the next
  // beginning. The first line and its comma take 11 characters, so kLongestBlock - 11 nines are
  // kept, and the blank line adds nothing.
  const auto events = FramesIn<RtsBlockFramer>(">37=1,38=2\r\n" + longLine + "\r\n\r\n>");
  ASSERT_THAT(events, testing::SizeIs(5));
  const std::string kept = (">37=1,38=2," + longLine).substr(0, RtsBlockFramer::kLongestBlock);
  EXPECT_EQ(*std::get<RtsBlockBegins>(events.back()).previous, kept);
  EXPECT_EQ(std::get<RtsBlockLine>(events[3]).soFar, kept);
}

}  // namespace
}  // namespace kuv

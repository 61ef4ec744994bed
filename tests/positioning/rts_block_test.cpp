#include "positioning/rts_block.h"

#include "support/framing.h"

namespace kuv {

void PrintTo(const RtsBlockBegins& begins, std::ostream* out) {
  *out << "begins after " << testing::PrintToString(begins.previous);
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

RtsBlockEvent Begins() { return RtsBlockBegins{}; }
RtsBlockEvent Ends(std::string previous) { return RtsBlockBegins{std::move(previous)}; }
RtsBlockEvent At(double easting, double northing) { return GroundPoint{easting, northing}; }

TEST(RtsBlockFramer, GivesEachPositionOnceAtTheLineEndThatCompletesIt) {
  EXPECT_THAT(FramesIn<RtsBlockFramer>(">\r\n37=5432109.87,\r\n"), ElementsAre(Begins()));
  EXPECT_THAT(FramesIn<RtsBlockFramer>(">\r\n37=5432109.87,\r\n38=412345.67\r\n"),
              ElementsAre(Begins(), At(412345.67, 5432109.87)));
  EXPECT_THAT(FramesIn<RtsBlockFramer>(">38=2,37=1\r\n39=3\r\n37=4,38=5\r\n"), ElementsAre(Begins(), At(2, 1)));
  EXPECT_THAT(FramesIn<RtsBlockFramer>(">37=1,38=2\r\n>37=3,38=4\r\n"),
              ElementsAre(Begins(), At(2, 1), Ends(">37=1,38=2"), At(4, 3)));
}

TEST(RtsBlockFramer, AnEmptyValueIsMissingAndAnyOtherTextIsZero) {
  for (const char* block : {">37=,38=2\r\n", ">37=1,38=\r\n", ">37=1\r\n38=\r\n", ">37=1\r\n"})
    EXPECT_THAT(FramesIn<RtsBlockFramer>(block), ElementsAre(Begins())) << block;
  EXPECT_THAT(FramesIn<RtsBlockFramer>(">37=x,38=2\r\n"), ElementsAre(Begins(), At(2, 0)));
}

TEST(RtsBlockFramer, KeepsTheBlockAsItCameButForItsCarriageReturnsAndLastLineFeed) {
  EXPECT_THAT(FramesIn<RtsBlockFramer>("37=1,38=2\r\n>5=7\r\n\r\n6=8\r\n>"), ElementsAre(Begins(), Ends(">5=7,,6=8")));
  EXPECT_THAT(FramesIn<RtsBlockFramer>(">5=7,\n>5=7>"), ElementsAre(Begins(), Ends(">5=7,"), Ends(">5=7")))
      << "a block that ends within its line keeps its last character";
  EXPECT_THAT(FramesIn<RtsBlockFramer>("\r\n37=1,38=2\r\n"), IsEmpty());
}

TEST(RtsBlockFramer, KeepsTheBeginningOfABlockThatIsTooLong) {
  const std::string longLine = std::string(RtsBlockFramer::kLongestBlock, '9');
  const auto events = FramesIn<RtsBlockFramer>(">37=1,38=2\r\n" + longLine + "\r\n\r\n>");
  ASSERT_THAT(events, testing::SizeIs(3));
  const std::string kept = *std::get<RtsBlockBegins>(events.back()).previous;
  EXPECT_EQ(kept, (">37=1,38=2," + longLine).substr(0, RtsBlockFramer::kLongestBlock));
}

}  // namespace
}  // namespace kuv

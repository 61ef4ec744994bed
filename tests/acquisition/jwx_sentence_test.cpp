/*
 * Checks how a JWX line is cut out of the input and decoded into a field and a count for each
 * sensor.
 */
#include "acquisition/jwx/sentence.h"

#include "support/fixtures.h"

namespace kuv {
namespace {

using testing::ElementsAre;

// Two blocks of 16 characters are needed after the dollar. With 31, the carriage return makes up
// the last one; with a bare line feed the sentence is one short.
TEST(JwxSentence, NeedsABlockForEverySensor) {
  const std::string blocks = " 54012.345,0987, 54020.500,1012 ";
  EXPECT_EQ(JwxSentenceIn("$" + blocks + "\r\n", JwxMinLength(2)), "$" + blocks);
  EXPECT_EQ(JwxSentenceIn("$" + blocks.substr(0, 31) + "\r\n", JwxMinLength(2)), "$" + blocks.substr(0, 31));
  EXPECT_EQ(JwxSentenceIn("$" + blocks.substr(0, 31) + "\n", JwxMinLength(2)), std::nullopt);
}

// Separators are not checked, so a 9 may stand for a comma. The second field is out of range, and
// the fourth block lies beyond three sensors.
TEST(JwxDecoder, ReadsEachBlockByPositionAndKeepsTheCountOfAnInvalidSensor) {
  const JwxValues values = DecodeJwx("T 54012.125999879154020.500,  12, -1234.5  ,-001, 11111.111,1111", 3);
  EXPECT_THAT(values.fields, ElementsAre(54012.125F, -99999.99F, -1234.5F, 0, 0, 0));
  EXPECT_THAT(values.counts, ElementsAre(9987, 12, -1, 0, 0, 0));
}

TEST_F(ModelTest, AJwxItemThatLacksABlockIsNotDecoded) {
  BecomeModel({InstrumentType::JWX});
  EXPECT_FALSE(DecodeJwxRecord("T 54012.345,0987, 54020.5"));
}

}  // namespace
}  // namespace kuv

/*
 * Checks how a line is accepted as a sentence and how its text then becomes one number per sensor,
 * both without a rig.
 */
#include "acquisition/wjk/sentence.h"

#include <gmock/gmock.h>

namespace kuv {
namespace {

using testing::ElementsAre;

TEST(PdtqSentence, NeedsItsTagItsCarriageReturnAndTheLeastLength) {
  EXPECT_EQ(PdtqSentenceIn("$PDTQ,\r\n", WjkFrameLength(1)), "$PDTQ,");
  EXPECT_EQ(PdtqSentenceIn("$PDTQ\r\n", WjkFrameLength(1)), std::nullopt);
  EXPECT_EQ(PdtqSentenceIn("$PDTQ,12\r\n", WjkFrameLength(2)), "$PDTQ,12");
  // One line for each reason to refuse: a character too short, another tag, no carriage return.
  for (const char* line : {"$PDTQ,1\r\n", "$PDTX,1700,2000\r\n", "$PDTQ,1700,2000\n"})
    EXPECT_EQ(PdtqSentenceIn(line, WjkFrameLength(2)), std::nullopt) << line;
}

TEST(WjkDecoder, TakesTheNumbersInOrderAndReadsASensorWithoutOneAsZero) {
  EXPECT_THAT(DecodeWjk("$PDTQ, -17.25,+2000*4F", 2), ElementsAre(-17.25, 2000));
  // The sensor count limits what is read, so 2000 is dropped.
  EXPECT_THAT(DecodeWjk("$PDTQ,1700,2000", 1), ElementsAre(1700, 0));
  EXPECT_THAT(DecodeWjk("$PDTQ,1234", 2), ElementsAre(1234, 0));
  EXPECT_THAT(DecodeWjk("$PDTQ,,", 2), ElementsAre(0, 0));
}

}  // namespace
}  // namespace kuv

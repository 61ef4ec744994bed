/*
 * Builds frames by hand, passes them to DecodeQzVq7 and checks the scaled values, the slots they
 * land in and the two flags taken from the mode.
 */
#include "acquisition/qzvq7/frame.h"
#include "bench/instruments/qzvq7.h"

namespace kuv {
namespace {

using bench::QzVq7Frame;
using testing::ElementsAre;
using testing::FloatNear;

TEST(QzVq7Decoder, ScalesEachWordAndAppliesTheFactorsOfItsPairAndOrientation) {
  // Words 0 and 2 scale as (word - 0x8000) * 10 / 256 and their factors are added: 0x8100 gives
  // 10, then 10 + 1 = 11. Words 1 and 3 have finer scales, and their factors are subtracted.
  const std::array<std::uint16_t, 6> words = {0x0000, 0xFFFF, 0x8100, 0x9000, 0, 0};  // -1280, 1279.96, 10, 160
  const QzVq7Factors factors = {1, 2, 0.1F, 0.2F, 0.3F, 0.4F};
  const auto near = [](float value) { return FloatNear(value, 1e-4F); };

  // A vertical frame fills the even slots and a horizontal one the odd slots, words 2 and 3 before
  // 0 and 1.
  const QzVq7Values vertical = DecodeQzVq7(QzVq7Frame(6, words), factors, true);
  EXPECT_THAT(vertical.slots.value, ElementsAre(11, 0, near(4.51104F), 0, -1278, 0, near(9.02180F), 0));

  const QzVq7Values horizontal = DecodeQzVq7(QzVq7Frame(2, words), factors, true);
  EXPECT_THAT(horizontal.shown, ElementsAre(11, near(4.31104F), -1278, near(8.82180F)));
  EXPECT_THAT(horizontal.slots.present, ElementsAre(0, 1, 0, 1, 0, 1, 0, 1));

  // Without the second pair, only words 2 and 3 remain, in slots 0 and 2.
  EXPECT_THAT(DecodeQzVq7(QzVq7Frame(6, words), factors, false).slots.present, ElementsAre(1, 0, 1, 0, 0, 0, 0, 0));
}

TEST(QzVq7Decoder, MarkerFlagsMarkAFrameWithoutTurningIt) {
  struct Case {
    int mode;
    bool vertical, marked;
  };
  // Bit 0x04 alone turns the frame; 0x01, 0x08 or 0x10 marks it. So 0x0E, which is 0x02 + 0x04 +
  // 0x08, is vertical and marked.
  for (const auto [mode, vertical, marked] : {Case{2, false, false},
                                              {6, true, false},
                                              {3, false, true},
                                              {0x12, false, true},
                                              {0x0E, true, true},
                                              {0x1A, false, true}}) {
    const QzVq7Values values = DecodeQzVq7(QzVq7Frame(mode, {}), {}, true);
    EXPECT_EQ(std::pair(values.vertical, values.marked), std::pair(vertical, marked)) << "mode " << mode;
  }
}

}  // namespace
}  // namespace kuv

/*
 * Checks the arithmetic that fits readings to the screen and the clock: where the grid lines of a
 * plot lie, which class and size a screen counts as, and how many frames make a reading. The grid
 * and screen functions get all they need as arguments, while the reading rate works from global
 * settings that the test sets first.
 */
#include "core/grid_rows.h"
#include "core/reading_rate.h"
#include "core/run_state.h"
#include "core/screen_metrics.h"
#include "support/fixtures.h"

namespace kuv {
namespace {

using enum InstrumentType;
using testing::ElementsAre;

// Element 0 holds the number of rows and the rows follow it, so just the part in use is returned.
std::vector<int> RowsOf(DisplayRange range) {
  const GridRows rows = ComputeGridRows(215, range);
  return {rows.begin() + 1, rows.begin() + 1 + rows[0]};
}

TEST(GridRows, FollowTheRangeAndWhereZeroLiesInIt) {
  // Rows count downwards from the top. From 0 to 500 zero lies on the edge and the rows are 215 /
  // 5 = 43 apart. Where zero lies inside the range its row comes first, then the rows above it,
  // then those below: 107, then 80, 53, 26, then 134, 161, 188.
  EXPECT_THAT(RowsOf({0, 500}), ElementsAre(171, 128, 85, 42));
  EXPECT_THAT(RowsOf({-25, 25}), ElementsAre(107, 80, 53, 26, 134, 161, 188));
  EXPECT_THAT(RowsOf({-100, 500}), ElementsAre(179, 143, 107, 71, 35, 214));
  EXPECT_EQ(RowsOf({-9000, 1}).front(), 0) << "a side of less than a pixel";
  EXPECT_EQ(BarBaseOf({-5, 0}), BAR_BASE_TOP);
}

TEST(ScreenMetrics, ClassAndOrientationComeFromTheClientArea) {
  const auto summary = [](int width, int height) {
    const ScreenMetrics m = ComputeScreenMetrics({width, height}, 14);
    return std::vector{Index(m.screenClass), m.clientWidth, m.clientHeight, m.curveWidth};
  };
  // A square area counts as portrait, and heights of 604 and 444 are taken as full screens of 640
  // and 480. Widths of 700 and 701 lie on either side of the border between classes 2 and 3.
  EXPECT_THAT(summary(399, 399), ElementsAre(1, 240, 320, 231));
  EXPECT_THAT(summary(320, 240), ElementsAre(1, 320, 240, 215));
  EXPECT_THAT(summary(480, 604), ElementsAre(2, 480, 640, 461));
  EXPECT_THAT(summary(700, 444), ElementsAre(2, 700, 480, 429));
  EXPECT_THAT(summary(701, 444), ElementsAre(3, 701, 480, 429));
}

TEST(ReadingRate, UsesTheIntervalAsItIsStored) {
  struct Case {
    InstrumentType type;
    float interval;
    int frames, perSecond;
  };
  // 0.2F is slightly more than 0.2, so 1 / 0.2F is just under 5 in double arithmetic and its whole
  // part is 4. In the same way 0.1F gives 9 and not 10.
  for (const auto [type, interval, frames, perSecond] : {Case{QZVQ7, 0.2F, 4, 4},
                                                         {QZVQ7, 1, 21, 1},
                                                         {QZVQ7, 0.04F, 1, 20},
                                                         {JQVQ7, 0.2F, 4, 4},
                                                         {QZ, 0.1F, 1, 9},
                                                         {QJ3, 0.2F, 2, 1},
                                                         {RIMZJ, 5, 1, 1},
                                                         {WJK, 1, 1, 13}}) {
    BecomeModel({type});
    gSettings.readingInterval = interval;
    ComputeReadingRate();
    EXPECT_EQ(std::pair(gInstrumentLink.framesPerReading, gInstrumentLink.readingsPerSecond),
              std::pair(frames, perSecond))
        << "type " << Index(type) << " at " << interval;
  }
}

}  // namespace
}  // namespace kuv

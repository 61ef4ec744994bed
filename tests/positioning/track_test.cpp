#include <vector>

#include "positioning/positioning.h"
#include "positioning/screen_index.h"
#include "positioning/track_store.h"
#include "support/fixtures.h"

namespace kuv {
namespace {

using platform::Point;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<Point> Rows(const ScreenIndex& index, int top, int bottom) {
  const auto rows = index.InRows(top, bottom);
  return {rows.begin(), rows.end()};
}

TEST(ScreenIndex, KeepsPixelsByRowAndEachOnce) {
  ScreenIndex index;
  for (const Point pixel : {Point{1, 5}, {2, 3}, {3, 4}, {4, 4}, {3, 4}}) index.InsertScreenPoint(pixel);
  EXPECT_THAT(Rows(index, -1000, 1000), ElementsAre(Point{2, 3}, Point{3, 4}, Point{4, 4}, Point{1, 5}));
  EXPECT_THAT(Rows(index, 4, 5), ElementsAre(Point{3, 4}, Point{4, 4}));
  EXPECT_THAT(Rows(index, -50, 3), IsEmpty());
  EXPECT_THAT(Rows(index, 6, 50), IsEmpty());
  EXPECT_THAT(Rows(ScreenIndex({{9, 9}, {0, 1}, {9, 9}}), 0, 10), ElementsAre(Point{0, 1}, Point{9, 9}));
}

TEST(TrackStore, CountsEveryRecordedFixButKeepsOnlyPlacedSensors) {
  gTrackStore.maxPositions = 3;
  AppendTrackPosition(std::nullopt);
  AppendTrackPosition(GroundPoint{1, 2});
  EXPECT_FALSE(IsTrackFull());
  AppendTrackPosition(GroundPoint{3, 4});
  EXPECT_TRUE(IsTrackFull());
  EXPECT_EQ(gTrackStore.positionCount, 3);
  EXPECT_THAT(gTrackStore.positions, ElementsAre(GroundPoint{1, 2}, GroundPoint{3, 4}));
  Reset(gTrackStore);
}

TEST(TrackStore, GivesUpHalfAnHourAtATimeUntilTheTrackFitsFourFifthsOfTheMemory) {
  struct Case {
    std::int64_t budget;  // four fifths of the free memory, the bytes of the arrays being 24 per position
    int positions;
  };
  for (const auto [budget, positions] :
       {Case{350'404, 14400}, {350'400, 12600}, {307'200, 10800}, {91'204, 3600}, {91'200, 0}, {0, 0}})
    EXPECT_EQ(TrackPositionsFitting(budget / 4 * 5), positions) << budget;
}

using TrackRun = ModelTest;

TEST_F(TrackRun, ASecondRunStoresFromTheStart) {
  for (int run = 0; run < 2; ++run) {
    ASSERT_GT(PrepareTrackBuffers(), 0);
    EXPECT_EQ(gTrackStore.positionCount, 0) << run;
    AppendTrackPosition(GroundPoint{run * 1.0, 0});
    EXPECT_THAT(gTrackStore.positions, ElementsAre(GroundPoint{run * 1.0, 0}));
    StopPositioning();
  }
}

}  // namespace
}  // namespace kuv

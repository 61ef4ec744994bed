/*
 * Checks the screen index, which holds pixels in drawing order without repeats, and the track
 * store, which counts fixes and keeps their positions within a memory budget. The track store is a
 * global shared by the tests in this process, so a test that fills it also has to clear it or stop
 * the run.
 */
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

// Collects the pixels in the order of the visits, so that the tests can check the order too.
std::vector<Point> In(const ScreenIndex& index, const platform::Rect& area) {
  std::vector<Point> pixels;
  index.ForEachIn(area, [&](Point pixel) { pixels.push_back(pixel); });
  return pixels;
}

// The order is by y, then by x, and {3, 4} goes in twice but comes out once. An area leaves out
// its right and bottom edges: {0, 4, 9, 6} misses {9, 4}, and {2, 0, 4, 50} misses {4, 4}.
TEST(ScreenIndex, KeepsPixelsByRowAndEachOnce) {
  ScreenIndex index;
  for (const Point pixel : {Point{1, 5}, {2, 3}, {3, 4}, {4, 4}, {3, 4}, {-7, 4}, {9, 4}})
    index.InsertScreenPoint(pixel);
  EXPECT_THAT(In(index, {-1000, -1000, 1000, 1000}),
              ElementsAre(Point{2, 3}, Point{-7, 4}, Point{3, 4}, Point{4, 4}, Point{9, 4}, Point{1, 5}));
  EXPECT_THAT(In(index, {0, 4, 9, 6}), ElementsAre(Point{3, 4}, Point{4, 4}, Point{1, 5}));
  EXPECT_THAT(In(index, {2, 0, 4, 50}), ElementsAre(Point{2, 3}, Point{3, 4}));
  for (const platform::Rect outside : {platform::Rect{-50, -50, 50, 3}, {-50, 6, 50, 50}, {-6, 0, 1, 50}, {5, 5, 9, 9}})
    EXPECT_THAT(In(index, outside), IsEmpty());
}

// The missing position takes one of the three places, so the track is full with only two positions
// stored.
TEST(TrackStore, CountsEveryRecordedFixButKeepsOnlyPlacedSensors) {
  gTrackStore.maxPositions = 3;
  AppendTrackPosition(std::nullopt);
  AppendTrackPosition(GroundPoint{1, 2});
  EXPECT_FALSE(IsTrackFull());
  AppendTrackPosition(GroundPoint{3, 4});
  EXPECT_TRUE(IsTrackFull());
  EXPECT_EQ(gTrackStore.positionCount, 3);
  EXPECT_THAT(gTrackStore.positions, ElementsAre(GroundPoint{1, 2}, GroundPoint{3, 4}));
  // There is no fixture here to restore the global for the next test.
  Reset(gTrackStore);
}

TEST(TrackStore, GivesUpHalfAnHourAtATimeUntilTheTrackFitsFourFifthsOfTheMemory) {
  struct Case {
    std::int64_t budget;  // four fifths of the free memory, the bytes of the arrays being 24 per position
    int positions;
  };
  // The table fits 24 bytes a position plus 4,800, and the sum has to stay below the budget: 14400
  // positions need 350,400, so 350,404 admits them and 350,400 drops to 12600. Below 3600 the
  // answer is 0, although 1800 positions would need only 48,000.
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

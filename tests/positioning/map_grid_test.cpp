/*
 * Checks where the map's grid lines fall, as pixel positions held in gMapGrid and computed from
 * the scale and interval in gSettings. Compute() sets both and lays the lines anew, while
 * ShiftGridLines() moves those already there. ExpectLattice() then judges rows and columns by the
 * same rules: equal spacing, the area covered from edge to edge, and a line that would run through
 * a given point.
 */
#include "positioning/map_grid.h"

#include <limits>
#include <random>

#include "positioning/map_view.h"
#include "support/fixtures.h"

namespace kuv {
namespace {

using testing::Each;
using testing::SizeIs;

class MapGridTest : public ModelTest {
 protected:
  // The view's area and centre must be set before the first Compute(), as the tests measure the
  // lines against them.
  MapGridTest() { ResetMapView(); }

  static void Compute(int scale, float interval) {
    gSettings.mapScale = scale;
    gSettings.gridInterval = interval;
    ComputeGridLines();
  }

  // The lines lie one spacing apart, from the first at or right of 0 up to the area's edge, and on the lattice
  // through `through`.
  static void ExpectLattice(const std::vector<double>& lines, double through, int last) {
    const double spacing = gMapGrid.spacingPx;
    ASSERT_FALSE(lines.empty());
    EXPECT_GE(lines.front(), 0);
    // Together with the check above, this makes the front line the first of the lattice in the
    // area: one spacing further left would be outside.
    EXPECT_LT(lines.front() - spacing, 0);
    // A spacing wider than the area can put its only line beyond the edge; that one is allowed, so
    // that the list is not empty.
    EXPECT_TRUE(lines.back() <= last || lines.size() == 1);
    EXPECT_GT(lines.back() + spacing, last);
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i] - lines[i - 1], spacing) << i;
    // The point may lie outside the area, so only the distance to it is tested, which must be a
    // whole number of spacings.
    const double steps = (lines.front() - through) / spacing;
    EXPECT_NEAR(steps, std::round(steps), 1e-9);
  }
};

TEST_F(MapGridTest, LaysTheLinesOfWholeIntervalsThroughTheCentre) {
  const int width = gMapView.areaRight + 1;
  struct Case {
    int scale;
    float interval;
    std::size_t lines;
    float spacing;
  };
  // The scale is what the width of the area stands for, so the spacing is interval * width /
  // scale. At 10 and 1.5 three lines fit on each side of the centre, which makes 7. At 300 an
  // interval of 1.5 would give some 200 lines, so it is taken ten times, and 15 gives the same 19
  // as 1.5 does at 30.
  for (const Case test : {Case{10, 1.5F, 7, 1.5F * static_cast<float>(width) / 10},
                          {30, 1.5F, 19, 1.5F * static_cast<float>(width) / 30},
                          {10, 5, 1, 5.0F * static_cast<float>(width) / 10},
                          {10, 12, 1, 12.0F * static_cast<float>(width) / 10},
                          {300, 1.5F, 19, 15.0F * static_cast<float>(width) / 300}}) {
    Compute(test.scale, test.interval);
    EXPECT_THAT(gMapGrid.columns, SizeIs(test.lines)) << test.scale << " " << test.interval;
    EXPECT_THAT(gMapGrid.rows, SizeIs(test.lines)) << test.scale << " " << test.interval;
    EXPECT_EQ(gMapGrid.spacingPx, test.spacing) << test.scale << " " << test.interval;
    ExpectLattice(gMapGrid.columns, gMapView.centreX, gMapView.areaRight);
    ExpectLattice(gMapGrid.rows, gMapView.centreY, gMapView.areaBottom);
  }
}

TEST_F(MapGridTest, AnyScaleAndIntervalGiveAFewLinesAtOnce) {
  constexpr float kInfinite = std::numeric_limits<float>::infinity();
  // Extreme scales and intervals, among them zero and negative scales, must still end in 1 to 21
  // lines, without a loop that runs once for each tiny interval. The smallest int is written as a
  // difference because 2147483648 does not fit an int.
  for (const auto& [scale, interval] : {std::pair{1, 1e-30F},
                                        {2147483647, 0.001F},
                                        {1, 1e30F},
                                        {0, 1.5F},
                                        {-10, 1.5F},
                                        {-2147483647 - 1, 3e-38F},
                                        {10, kInfinite}}) {
    Compute(scale, interval);
    EXPECT_THAT(gMapGrid.columns, SizeIs(testing::AllOf(testing::Ge(1U), testing::Le(21U)))) << scale;
    EXPECT_THAT(gMapGrid.rows, SizeIs(testing::AllOf(testing::Ge(1U), testing::Le(21U)))) << scale;
    EXPECT_THAT(gMapGrid.columns, Each(testing::Ge(0))) << scale;
  }
  // These intervals switch the grid off. NaN is among them because it fails any comparison with 0,
  // so a test for "zero or less" would let it through.
  for (const float off : {0.0F, -1.5F, std::numeric_limits<float>::quiet_NaN()}) {
    Compute(10, off);
    EXPECT_TRUE(gMapGrid.columns.empty() && gMapGrid.rows.empty()) << off;
  }
}

TEST_F(MapGridTest, LinesGoWithTheImageAndTheAreaIsNeverWithoutOne) {
  // The fixed seed gives the same scrolls in each run, so a failure can be repeated.
  std::mt19937 random(4);
  std::uniform_int_distribution shift(-700, 700);
  std::uniform_int_distribution small(-3, 3);
  for (const float interval : {1.5F, 0.37F, 7.0F}) {
    Compute(10, interval);
    double x = gMapView.centreX;
    double y = gMapView.centreY;
    for (int scroll = 0; scroll < 300; ++scroll) {
      // Mixes small and large shifts on both axes, so that lines creep over an edge as well as
      // being replaced all at once.
      const int dx = scroll % 2 != 0 ? shift(random) : small(random);
      const int dy = scroll % 3 != 0 ? shift(random) : small(random);
      ShiftGridLines(dx, dy);
      // The lines move against the scroll. Following the centre's line here, even far outside the
      // area, shows that errors do not add up over 300 shifts.
      x -= dx;
      y -= dy;
      ExpectLattice(gMapGrid.columns, x, gMapView.areaRight);
      ExpectLattice(gMapGrid.rows, y, gMapView.areaBottom);
      ASSERT_FALSE(HasFailure()) << interval << ", scroll " << scroll;
    }
  }
}

}  // namespace
}  // namespace kuv

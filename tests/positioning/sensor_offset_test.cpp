#include "positioning/sensor_offset.h"

#include <vector>

#include "support/fixtures.h"

namespace kuv {
namespace {

using testing::DoubleNear;
using testing::FieldsAre;
using testing::Optional;

auto At(double easting, double northing) {
  return Optional(FieldsAre(DoubleNear(easting, 1e-9), DoubleNear(northing, 1e-9)));
}

// Places the sensor for each antenna position in turn, the first being the last accepted before the path began.
std::vector<std::optional<GroundPoint>> Walk(PathHistory& history, SensorOffsets offsets,
                                             const std::vector<GroundPoint>& antenna) {
  std::vector<std::optional<GroundPoint>> sensor;
  for (std::size_t i = 1; i < antenna.size(); ++i)
    sensor.push_back(PlaceSensor(history, offsets, antenna[i - 1], antenna[i]));
  return sensor;
}

TEST(SensorOffset, PlacesTheSensorByItsOffsetsFromTheAntennasStep) {
  struct Case {
    const char* what;
    SensorOffsets offsets;
    std::vector<GroundPoint> antenna;
    double easting, northing;  // of the last sensor position
  };
  const Case cases[] = {
      {"towed 2 behind, after 4 of path", {0, 2}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, 2, 0},
      {"towed 5 behind 3 of path", {0, 5}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, -2, 0},
      {"towed around a bend", {0, 3}, {{0, 0}, {10, 0}, {10, 2}}, 9, 0},
      {"towed on the left", {1, 2}, {{0, 0}, {4, 0}, {8, 0}}, 6, 1},
      {"carried ahead", {0, -1.5F}, {{0, 0}, {0, 1}}, 0, 2.5},
      {"carried ahead, on the right", {-1, -1}, {{0, 0}, {3, 0}}, 4, -1},
      {"on the left of a walk north", {1, 0}, {{5, 5}, {5, 6}, {5, 7}}, 4, 7},
      {"on the left of a walk east", {1, 0}, {{5, 5}, {6, 5}, {7, 5}}, 7, 6},
      {"standing still keeps the last direction", {1, -1}, {{0, 0}, {0, 2}, {0, 2}}, -1, 3},
      {"towed, standing still", {1, 3}, {{0, 0}, {0, 5}, {0, 5}, {0, 5}}, -1, 2},
  };
  for (const Case& test : cases) {
    PathHistory history;
    EXPECT_THAT(Walk(history, test.offsets, test.antenna).back(), At(test.easting, test.northing)) << test.what;
    EXPECT_EQ(history.sensorState, SensorState::VALID) << test.what;
  }
}

TEST(SensorOffset, WithNoDirectionYetTheSensorStandsAtTheAntenna) {
  for (const SensorOffsets offsets : {SensorOffsets{1, 3}, {-2, -1}, {0, 4}}) {
    PathHistory history;
    EXPECT_THAT(PlaceSensor(history, offsets, {7, 8}, {7, 8}), At(7, 8)) << offsets.cross << " " << offsets.along;
  }
  PathHistory history;
  EXPECT_EQ(PlaceSensor(history, {1, 0}, {7, 8}, {7, 8}), std::nullopt);
  EXPECT_EQ(history.sensorState, SensorState::ONE_FIX);
  EXPECT_THAT(PlaceSensor(history, {1, 0}, {7, 8}, {7, 8}), At(7, 8));
}

// The last accepted position before the path is where it begins, not the origin of the grid or an older path.
TEST(SensorOffset, ANewPathBeginsAtThePositionBeforeIt) {
  PathHistory history;
  Walk(history, {0, 5}, {{0, 0}, {0, 10}, {0, 20}});
  BeginNewPath(history);
  EXPECT_EQ(history.sensorState, SensorState::RESET);
  EXPECT_THAT(PlaceSensor(history, {0, 5}, {500, 300}, {501, 300}), At(496, 300));
  BeginNewPath(history);
  EXPECT_THAT(PlaceSensor(history, {0, 5}, {900, 900}, {900, 900}), At(900, 900));
  EXPECT_THAT(PlaceSensor(history, {0, 5}, {900, 900}, {902, 900}), At(897, 900));
}

TEST(SensorOffset, TheHistoryKeepsFortyPointsAtMost) {
  PathHistory history;
  std::vector<GroundPoint> antenna;
  for (int step = 0; step <= 40; ++step) antenna.push_back({step * 1.0, 0});
  Walk(history, {0, 100}, antenna);
  ASSERT_EQ(history.points.size(), 30U);  // the 41st point dropped the eleven oldest
  EXPECT_EQ(history.points.front().place, (GroundPoint{11, 0}));
  EXPECT_EQ(history.points.front().distance, 0);
  EXPECT_EQ(history.Length(), 29);

  // A short tow soon forgets what lies behind the sensor: of the points before its segment it keeps eleven at most.
  // It still places the sensor on the path.
  PathHistory towed;
  antenna = {{0, 0}};
  for (int step = 1; step <= 200; ++step) antenna.push_back({step * 1.0, step % 2 * 0.5});
  const auto sensor = Walk(towed, {0, 2.5F}, antenna);
  EXPECT_LE(towed.points.size(), 11U + 3);
  const double share = (2.5 - 2 * std::sqrt(1.25)) / std::sqrt(1.25);  // of the third segment back
  EXPECT_THAT(sensor.back(), At(198 - share, share / 2));
}

}  // namespace
}  // namespace kuv

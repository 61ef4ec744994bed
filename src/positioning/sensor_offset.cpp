/*
 * Shifts the antenna's position by the sensor's offsets. An offset ahead or only sideways is laid
 * off along the last direction; one behind goes through the waypoints, where ExtendPath adds the
 * antenna and PlaceOnPath then looks for the segment that the sensor is on. ExtendPath has to run
 * first, as PlaceOnPath needs at least one waypoint.
 */
#include "positioning/sensor_offset.h"

namespace kuv {
namespace {

using Waypoint = PathHistory::Waypoint;

constexpr int kMostWaypoints = 40;
constexpr int kDroppedAtOnce = 11;

// The points must differ, or the length of 0 would leave no usable direction.
GroundPoint DirectionOf(GroundPoint from, GroundPoint to) {
  const double length = Distance(from, to);
  return {(to.easting - from.easting) / length, (to.northing - from.northing) / length};
}

// Heading north, {0, 1}, 5 back and 2 left take {0, 0} to {-2, -5}.
GroundPoint Displaced(GroundPoint point, GroundPoint direction, double back, double left) {
  return {point.easting - back * direction.easting - left * direction.northing,
          point.northing - back * direction.northing + left * direction.easting};
}

// At least one waypoint must remain, since the new first one becomes distance 0 for the rest.
void DropOldest(std::vector<Waypoint>& points, int count) {
  points.erase(points.begin(), points.begin() + count);
  const double start = points.front().distance;
  for (Waypoint& point : points) point.distance -= start;
}

// Standing still adds nothing, so every segment has a direction and a long halt forgets no bend.
void ExtendPath(PathHistory& history, GroundPoint seed, GroundPoint antenna) {
  std::vector<Waypoint>& points = history.points;
  if (points.empty()) points.push_back({seed, 0});
  const double step = Distance(points.back().place, antenna);
  if (step > 0) points.push_back({antenna, history.Length() + step});
  if (std::ssize(points) > kMostWaypoints) DropOldest(points, kDroppedAtOnce);
}

// A path that is shorter than the offset is taken to have begun with a straight line.
GroundPoint PlaceOnPath(PathHistory& history, const SensorOffsets& offsets) {
  std::vector<Waypoint>& points = history.points;
  if (points.size() == 1) return points.front().place;
  const auto behindAntenna = [&](int point) { return history.Length() - points[point].distance; };
  // The last waypoint is 0 behind the antenna and the offset is above 0, so the search ends within
  // the path. With waypoints at 0, 4 and 10 and an offset of 8, it stops at the one at 4, and the
  // sensor is 2 back from there.
  int end = 1;  // of the segment that the sensor is on
  while (behindAntenna(end) > offsets.along) ++end;
  const GroundPoint sensor = Displaced(points[end].place, DirectionOf(points[end - 1].place, points[end].place),
                                       offsets.along - behindAntenna(end), offsets.cross);
  // Only after the sensor is placed, since dropping shifts the indices. The sensor's segment
  // stays, as the first.
  if (end > kDroppedAtOnce) DropOldest(points, end - 1);
  return sensor;
}

}  // namespace

std::optional<GroundPoint> PlaceSensor(PathHistory& history, const SensorOffsets& offsets, GroundPoint previous,
                                       GroundPoint antenna) {
  if (antenna != previous) history.direction = DirectionOf(previous, antenna);
  if (offsets.Mode() == OffsetMode::NONE && history.sensorState == SensorState::RESET) {
    history.sensorState = SensorState::ONE_FIX;
    return std::nullopt;
  }
  history.sensorState = SensorState::VALID;
  if (offsets.Mode() != OffsetMode::BEHIND) return Displaced(antenna, history.direction, offsets.along, offsets.cross);
  ExtendPath(history, previous, antenna);
  return PlaceOnPath(history, offsets);
}

}  // namespace kuv

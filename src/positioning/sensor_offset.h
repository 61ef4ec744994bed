// From where the antenna is to where the sensor is. A towed sensor follows the antenna's path around bends.
#pragma once

#include <optional>
#include <vector>

#include "positioning/ground.h"

namespace kuv {

enum class OffsetMode { AHEAD = -1, NONE, BEHIND };

// In the working unit.
struct SensorOffsets {
  float cross = 0;  // to the left of the direction of travel; negative: to the right
  float along = 0;  // behind the antenna; negative: ahead of it

  OffsetMode Mode() const {
    if (along > 0) return OffsetMode::BEHIND;
    return along < 0 ? OffsetMode::AHEAD : OffsetMode::NONE;
  }
};

// Those of the GPS setup, for the live positions.
inline SensorOffsets LiveSensorOffsets() { return {gSettings.gpsOffsetX, gSettings.gpsOffsetY}; }

// RESET: no position since the path began. ONE_FIX: one, and no direction yet. VALID: the map shows the sensor.
enum class SensorState { RESET, ONE_FIX, VALID };

// The antenna's recent path.
struct PathHistory {
  struct Waypoint {
    GroundPoint place;
    double distance = 0;  // along the path from the first
  };

  SensorState sensorState = SensorState::RESET;
  GroundPoint direction;         // of the last step that had one: of length 1, or 0 before that
  std::vector<Waypoint> points;  // for a towed sensor only; the oldest first, and never more than 40

  double Length() const { return points.empty() ? 0 : points.back().distance; }
};

// Of the live positions. Each recording period begins a new path, and so does a fresh start after a jump.
inline PathHistory gPathHistory;

inline void BeginNewPath(PathHistory& history = gPathHistory) { history = {}; }

// For the antenna's step from `previous` to `antenna`. `previous` is the last position accepted before this one,
// where an empty history begins: at the first fix of a run or of a fresh start, the antenna itself, so that a path
// never begins at a place where the antenna has not been.
// A step of no length keeps the last direction, and with no direction yet the sensor stands at the antenna. In
// OffsetMode::NONE the first position of a path places nothing.
std::optional<GroundPoint> PlaceSensor(PathHistory& history, const SensorOffsets& offsets, GroundPoint previous,
                                       GroundPoint antenna);

}  // namespace kuv

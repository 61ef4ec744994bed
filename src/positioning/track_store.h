// Where the sensor has been while this run was recording. Its room is settled when the run starts.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "positioning/ground.h"
#include "positioning/screen_index.h"

namespace kuv {

struct TrackStore {
  int maxPositions = 0;                // 0 in a run without GPS
  int positionCount = 0;               // with those for which no sensor position could be placed
  std::vector<GroundPoint> positions;  // in time order
  ScreenIndex screen;
  int mappedCount = 0;  // of the positions, those that are in `screen` and on the map when it is shown
};

inline TrackStore gTrackStore;

// Counts a recorded fix against the limit, and keeps the sensor's place when it has one. The map shows it when it
// next moves or is drawn.
void AppendTrackPosition(std::optional<GroundPoint> sensor);

// Once it is, the program stops: with "$P %6d" of the count.
inline bool IsTrackFull() {
  return gTrackStore.maxPositions > 0 && gTrackStore.positionCount >= gTrackStore.maxPositions;
}

// Four hours at one position a second.
inline constexpr int kMostTrackPositions = 14400;

// That many, or half an hour's less at a time until they fit the memory. 0 when not even an hour's do.
int TrackPositionsFitting(std::int64_t freeMemory);

}  // namespace kuv

#include "positioning/track_store.h"

namespace kuv {

void AppendTrackPosition(std::optional<GroundPoint> sensor) {
  ++gTrackStore.positionCount;
  if (sensor) gTrackStore.positions.push_back(*sensor);
}

int TrackPositionsFitting(std::int64_t freeMemory) {
  constexpr int kHalfHour = 1800;
  constexpr int kSpare = 200;  // a margin, so that a track that only just fits is not taken
  constexpr std::int64_t kBytesEach = sizeof(GroundPoint) + sizeof(platform::Point);
  const std::int64_t budget = freeMemory / 5 * 4;
  for (int positions = kMostTrackPositions; positions >= 2 * kHalfHour; positions -= kHalfHour)
    if ((positions + kSpare) * kBytesEach < budget) return positions;
  return 0;
}

}  // namespace kuv

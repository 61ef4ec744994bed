#include "positioning/positioning.h"

#include "core/run_state.h"
#include "platform/power.h"
#include "positioning/external_positions.h"
#include "positioning/gps_fix.h"
#include "positioning/map_view.h"
#include "positioning/track_store.h"

namespace kuv {

int PrepareTrackBuffers() {
  gTrackStore.maxPositions = TrackPositionsFitting(platform::FreeMemory());
  gTrackStore.positions.reserve(gTrackStore.maxPositions);
  ResetMapView();
  return gTrackStore.maxPositions;
}

void StopGpsReader() {
  gPorts.gps.Close();
  gWorkers.gpsThread.Stop();
}

void StopPositioning() {
  StopGpsReader();
  gGpsSentence.recordedCount = 0;
  gGpsFix = {};
  gTrackStore = {};
  gExternalPositions = {};
  gMapView = {};
}

}  // namespace kuv

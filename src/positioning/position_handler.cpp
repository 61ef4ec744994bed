/*
 * Takes a position sentence from text to track and map. LoggingOnGpsPosition decodes it, lets the
 * simulator move it, notes and shows the result and passes a usable fix to FollowAntenna, which
 * acts on the kind of step that TakeAntennaStep reports. gGpsFix carries the state from one
 * sentence to the next.
 */
#include "positioning/position_handler.h"

#include "core/run_state.h"
#include "core/text.h"
#include "positioning/gps_fields.h"
#include "positioning/gps_fix.h"
#include "positioning/gps_report.h"
#include "positioning/gps_simulator.h"
#include "positioning/map_view.h"
#include "positioning/sensor_offset.h"
#include "positioning/sentence.h"
#include "positioning/track_store.h"

namespace kuv {
namespace {

GpsDecoding DecodingInForce() { return {gSettings.gpsInputType, gSettings.rtsPggaUnits, gBuildOptions.fakeSatellites}; }

void NoteFix(const GpsReport& report) {
  GpsFix& fix = gGpsFix;
  // A report without a satellite count or a quality leaves the last known one standing.
  fix.satellites = report.satellites.value_or(fix.satellites);
  fix.quality = report.quality.value_or(fix.quality);
  if (report.hasDop) fix.dop = report.dop;
}

void ShowReport(std::string_view sentence, const GpsReport& report) {
  ShowFixFields(report);
  if (report.hasDop) ShowDop(report.dop, true);
  ShowCoordinates(sentence, report);
  ShowStatusLight();
}

bool IsMapLive() { return gLogging.mapShown && gLogging.drawingEnabled; }

// Where the sensor was is kept even when no place could be worked out for it, so that the count is that of
// the positions recorded.
void StoreSensorPosition(const AntennaStep& step, GroundPoint antenna) {
  constexpr double kShortestDrawnStep = 0.01;  // working units
  AppendTrackPosition(PlaceSensor(gPathHistory, LiveSensorOffsets(), step.from, antenna));
  // A position that is skipped here is already in the track, and the next UpdateMapPosition draws
  // it.
  if (IsMapLive() && step.length > kShortestDrawnStep) UpdateMapPosition(antenna);
}

void FollowAntenna(const UtmPosition& position, double secondOfDay) {
  const GroundPoint antenna = WorkingPositionOf(position, gSettings.gpsInputType, gSettings.units);
  const AntennaStep step = TakeAntennaStep(gGpsFix, antenna, secondOfDay);
  switch (step.kind) {
    case StepKind::DROPPED: return;
    // Comes before the storing and drawing below, since map pixels are counted from this origin.
    case StepKind::FIRST: AnchorMap(antenna); break;
    case StepKind::FRESH_START: BeginNewPath(); break;
    case StepKind::ON: ShowSpeedWithBar(gGpsFix.speed); break;
  }
  // The track grows only while logging; otherwise just the map follows the antenna.
  if (IsLogging()) {
    StoreSensorPosition(step, antenna);
  } else if (IsMapLive()) {
    UpdateMapPosition(antenna);
  }
}

}  // namespace

void LoggingOnGpsPosition() {
  const platform::Tick began = platform::TickCount();
  if (!Contains(gGpsSentence.text, gGpsSentenceTable.sentenceId)) return;
  GpsReport report = DecodeGpsPosition(gGpsSentence.text, DecodingInForce());
  // Before anything is noted or shown, so that the panel, the track and the map all get the moved
  // place.
  if (report.usable && IsSimulatingPositions()) SimulatePosition(report, began);
  // Has to precede FollowAntenna, which hands gGpsFix to TakeAntennaStep.
  NoteFix(report);
  ShowReport(gGpsSentence.text, report);
  if (report.usable) FollowAntenna(*report.position, report.secondOfDay);
}

void LoggingOnGpsDop() {
  const std::optional<float> dop = DopOfGsa(gGpsSentence.text);
  // A line that yields no value clears the previous one.
  gGpsFix.dop = dop;
  ShowDop(dop, false);
}

}  // namespace kuv

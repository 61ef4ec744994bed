#include "positioning/total_station.h"

#include "core/feed_framer.h"
#include "core/run_state.h"
#include "core/services.h"
#include "core/windows.h"
#include "positioning/gps_fields.h"
#include "positioning/gps_fix.h"
#include "positioning/gps_line.h"
#include "positioning/map_view.h"
#include "positioning/position_items.h"
#include "positioning/rts_block.h"

namespace kuv {
namespace {

using platform::Tick;

// Of the last position, which the speed is measured from.
Tick gPrevTick = 0;

LengthUnit StationUnit() { return LengthUnit{gSettings.rtsTrimbleUnits}; }

void StartTrackAt(GroundPoint position) {
  AnchorMap(position);
  gGpsFix.firstFixSeen = true;
  gGpsFix.position = position;
  gPrevTick = gRtsPosition.tick;
}

void ShowRtsSpeed(GroundPoint position) {
  const Tick elapsed = gRtsPosition.tick - gPrevTick;
  const double distance = Distance(gGpsFix.position, position);
  gGpsFix.speed = elapsed == 0 ? 0 : ToFloat(distance / (elapsed / 1000.0));
  ShowSpeedWithBar(gGpsFix.speed);
  gGpsFix.position = position;
  gPrevTick = gRtsPosition.tick;
}

void FollowOnMap(GroundPoint position) {
  if (gLogging.mapShown && gLogging.drawingEnabled) UpdateMapPosition(position);
}

}  // namespace

void RtsReaderThread(const platform::SerialPort& port) {
  constexpr int kSettleMs = 100;  // for a station that the port's opening has just woken
  DelayMs(kSettleMs);
  Tick blockTick = 0;
  FeedFramer(port, RtsBlockFramer(), [&blockTick](const RtsBlockEvent& event) {
    if (const auto* begins = std::get_if<RtsBlockBegins>(&event)) {
      if (begins->previous)
        gAppWindows.logging.Post({.id = UM_RTS_BLOCK, .payload = GpsLine{*begins->previous, blockTick}});
      blockTick = platform::TickCount();
    } else {
      gAppWindows.logging.Post(
          {.id = UM_RTS_POSITION, .payload = RtsPosition{std::get<GroundPoint>(event), blockTick}});
    }
  });
}

void LoggingOnRtsPosition() {
  ShowStatusLight();
  const GroundPoint meters = ToMeters(gRtsPosition.reported, StationUnit());
  const GroundPoint position = FromMeters(meters, gSettings.units);
  if (gGpsFix.firstFixSeen) {
    ShowRtsSpeed(position);
  } else {
    StartTrackAt(position);
  }
  ShowGridPosition(meters, position, GridSource::TOTAL_STATION);
  FollowOnMap(position);
}

void LoggingOnRtsBlock() {
  if (!IsLogging()) return;
  RecordPositionItem(gGpsSentence.text, gGpsSentence.tick, 'p');
}

}  // namespace kuv

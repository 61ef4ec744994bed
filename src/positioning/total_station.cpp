#include "positioning/total_station.h"

#include "core/feed_framer.h"
#include "core/run_state.h"
#include "core/services.h"
#include "core/status_panel.h"
#include "core/text.h"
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

// In the unit that the operator chose to see them in, or else in the working unit.
void ShowGridCoordinates(GroundPoint meters, GroundPoint working) {
  if (!CoordinatesShown()) return;
  const bool inWorkingUnit = gSettings.coordinateDisplay == CoordinateDisplay::LAT_LON;
  const LengthUnit unit = inWorkingUnit ? gSettings.units : LengthUnit{Index(gSettings.coordinateDisplay) - 1};
  const GroundPoint shown = inWorkingUnit ? working : Scaled(meters, UnitOf(unit).perMeter);
  const auto show = [symbol = UnitOf(unit).symbol](const platform::Rect& field, double value) {
    ShowField(field, Format("%-12.2f %s", value, symbol));
  };
  ShowField(gStatusPanel.coordinate1Label, "N");
  show(gStatusPanel.coordinate1, shown.northing);
  ShowField(gStatusPanel.coordinate2Label, "E");
  show(gStatusPanel.coordinate2, shown.easting);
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
  ShowGridCoordinates(meters, position);
  FollowOnMap(position);
}

void LoggingOnRtsBlock() {
  if (!IsLogging()) return;
  RecordPositionItem(gGpsSentence.text, gGpsSentence.tick, 'p');
}

}  // namespace kuv

#include "positioning/total_station.h"

#include <any>
#include <optional>
#include <utility>

#include "core/feed_framer.h"
#include "core/run_state.h"
#include "core/services.h"
#include "core/windows.h"
#include "positioning/gps_fields.h"
#include "positioning/gps_fix.h"
#include "positioning/map_view.h"
#include "positioning/position_items.h"
#include "positioning/rts_block.h"

namespace kuv {
namespace {

using platform::Tick;

// Of the last position, which the speed is measured from.
Tick gPrevTick = 0;

// Counted by the reader alone, one run after another, so that no block of a run is taken for one of an earlier
// run. Only one reader runs at a time.
std::uint64_t gBlocksBegun = 0;

// What the user-interface thread knows of the blocks of the run.
struct RunBlocks {
  std::optional<RtsBlock> underWay;    // once it holds a position
  std::uint64_t recordedUnderWay = 0;  // the number of the last block that was recorded when logging stopped
};

RunBlocks gRunBlocks;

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

void RecordBlock(const RtsBlock& block) { RecordPositionItem(block.text, block.tick, 'p'); }

void Post(platform::MessageId id, std::any payload) {
  gAppWindows.logging.Post({.id = id, .payload = std::move(payload)});
}

}  // namespace

void RtsReaderThread(const platform::SerialPort& port) {
  constexpr int kSettleMs = 100;  // for a station that the port's opening has just woken
  DelayMs(kSettleMs);
  Tick blockTick = 0;
  FeedFramer(port, RtsBlockFramer(), [&blockTick](RtsBlockEvent&& event) {
    if (auto* begins = std::get_if<RtsBlockBegins>(&event)) {
      if (begins->previous) Post(UM_RTS_BLOCK, RtsBlock{std::move(*begins->previous), blockTick, gBlocksBegun, true});
      blockTick = platform::TickCount();
      ++gBlocksBegun;
      return;
    }
    auto& line = std::get<RtsBlockLine>(event);
    if (line.position) Post(UM_RTS_POSITION, RtsPosition{*line.position, blockTick});
    Post(UM_RTS_BLOCK, RtsBlock{std::move(line.soFar), blockTick, gBlocksBegun, false});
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
  RunBlocks& blocks = gRunBlocks;
  if (!gRtsBlock.whole) {
    blocks.underWay = gRtsBlock;
    return;
  }
  blocks.underWay.reset();
  if (IsLogging() && gRtsBlock.number != blocks.recordedUnderWay) RecordBlock(gRtsBlock);
}

void RecordRtsBlockUnderWay() {
  RunBlocks& blocks = gRunBlocks;
  if (!IsLogging() || !blocks.underWay || blocks.underWay->number == blocks.recordedUnderWay) return;
  RecordBlock(*blocks.underWay);
  blocks.recordedUnderWay = blocks.underWay->number;
}

void ForgetRtsBlocks() { gRunBlocks = {}; }

}  // namespace kuv

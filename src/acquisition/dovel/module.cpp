#include "acquisition/dovel/module.h"

#include <algorithm>

#include "acquisition/dovel/reader.h"
#include "acquisition/dovel/scan.h"
#include "core/drawing_kit.h"
#include "core/windows.h"
#include "datafile/records.h"
#include "platform/canvas.h"
#include "plots/line_replay.h"

namespace kuv {
namespace {

void ForgetChannels() { gDovelScan = {}; }

// A lone point is a small plus.
void DrawDovelProfileRun(std::span<const platform::Point> run, int channel) {
  if (run.size() > 1) return DrawProfileLines(run, channel);
  const platform::Canvas canvas(gLogWindows.curve);
  const auto [x, y] = run.front();
  canvas.Line({x, y - 1}, {x, y + 2}, gDrawingKit.channelPens[channel]);
  canvas.Line({x - 1, y}, {x + 2, y}, gDrawingKit.channelPens[channel]);
}

void ReplayDovelLine() {
  DovelChannelSet seen = {};
  const auto readRecord = [&seen](std::string_view record, LineReplay& replay) {
    // A new station's first frame began a scan of its own.
    if (record.starts_with(REC_STATION) && std::ranges::find(seen, true) != seen.end()) {
      seen = {};
      replay.Step();
    }
    const std::optional<DovelReading> reading = DecodeDovelRecord(record);
    if (!reading) return;
    if (AddToScan(seen, reading->channel)) replay.Step();
    if (gSettings.channelShown[reading->channel]) replay.Add(reading->channel, RowOf(*reading, gPlotSetup.profileGain));
  };
  LineReplay::Walk({.drawRun = DrawDovelProfileRun}, readRecord);
}

}  // namespace

InstrumentModule DovelModule() {
  return {.prepare = ForgetChannels, .reader = DovelReaderThread, .replayLine = ReplayDovelLine};
}

}  // namespace kuv

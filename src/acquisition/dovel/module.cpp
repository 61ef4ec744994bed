#include "acquisition/dovel/module.h"

#include <deque>

#include "acquisition/dovel/reader.h"
#include "acquisition/dovel/scan.h"
#include "core/status_panel.h"
#include "datafile/data_file.h"
#include "datafile/records.h"
#include "plots/line_replay.h"

namespace kuv {
namespace {

void ForgetChannels() { gDovelScan = {}; }

// What a record of the line did to the live strip.
struct DovelStep {
  std::optional<DovelReading> reading;  // none for a cut
  bool newScan = false;
};

// Enough of the newest steps to fill the strip: a scan has at most one frame of each channel, and a cut stands at
// most once between two frames.
std::size_t StepsOnTheStrip() {
  const int columns = (gLogLayout.profileWidth + kProfileStep + kWidestPenOverhang) / kProfileStep + 1;
  return 2 * kDovelChannels * (columns + 1);
}

// The frames are grouped into scans from the line's start on, as the live handler grouped them, and then handed to
// the replay from the newest on.
void ReplayDovelLine() {
  if (!gDataFile.handle.IsOpen()) return;
  std::deque<DovelStep> newest;
  DovelChannelSet seen = {};
  bool stationStarted = false;
  LineReplay::WalkForwards([&](std::string_view record) {
    if (record.starts_with(REC_STATION)) stationStarted = false;
    if (LineReplay::BreaksCurves(record) && (newest.empty() || newest.back().reading)) newest.push_back({});
    if (const std::optional<DovelReading> reading = DecodeDovelRecord(record)) {
      newest.push_back({reading, BeginsScan(seen, reading->channel, stationStarted)});
      stationStarted = true;
    }
    if (newest.size() > StepsOnTheStrip()) newest.pop_front();
  });

  LineReplay replay;
  for (auto step = newest.rbegin(); step != newest.rend() && !replay.PassedLeftEdge(); ++step) {
    if (!step->reading) {
      replay.Cut();
      continue;
    }
    replay.Add(ProfileRowsOf(*step->reading), CurvesOf(*step->reading));
    if (step->newScan) replay.Step();
  }
  replay.Draw();
}

}  // namespace

InstrumentModule DovelModule() {
  return {.prepare = ForgetChannels, .reader = DovelReaderThread, .replayLine = ReplayDovelLine};
}

}  // namespace kuv

#include "plots/line_replay.h"

#include "core/status_panel.h"
#include "core/windows.h"
#include "datafile/data_file.h"
#include "datafile/record_reader.h"
#include "datafile/records.h"

namespace kuv {

bool LineReplay::BreaksCurves(std::string_view record) {
  return record.starts_with(REC_STATION) || record.starts_with(REC_EVENT);
}

void LineReplay::Walk(const Reader& reader) {
  if (!gDataFile.handle.IsOpen()) return;
  LineReplay replay;
  RecordReader records(gDataFile.handle, gBuildOptions.recordLength, RecordReader::BACKWARDS);
  while (!replay.PassedLeftEdge()) {
    const std::optional<std::string_view> record = records.Next();
    if (!record || record->front() == REC_LINE_DATE) break;
    if (BreaksCurves(*record)) replay.Cut();
    reader(*record, replay);
  }
  replay.Draw();
}

void LineReplay::WalkForwards(const std::function<void(std::string_view record)>& reader) {
  if (!gDataFile.handle.IsOpen()) return;
  std::int64_t lineStart = 0;
  RecordReader backwards(gDataFile.handle, gBuildOptions.recordLength, RecordReader::BACKWARDS);
  while (const std::optional<std::string_view> record = backwards.Next()) {
    if (record->front() != REC_LINE_DATE) continue;
    lineStart = backwards.Offset() + gBuildOptions.recordLength;
    break;
  }
  RecordReader forwards(gDataFile.handle, gBuildOptions.recordLength, RecordReader::FORWARDS, lineStart);
  while (const std::optional<std::string_view> record = forwards.Next()) reader(*record);
}

LineReplay::LineReplay() : x_(gLogLayout.profileWidth) {}

void LineReplay::Add(const ChannelRows& rows, const CurveSet& curves) {
  newestFirst_.push_back({.column = x_, .rows = rows, .curves = curves});
}

void LineReplay::Step() { x_ -= kProfileStep; }

void LineReplay::AddReading(const ChannelRows& rows) {
  Add(rows, ShownChannels());
  Step();
}

// Cuts in a row are one cut.
void LineReplay::Cut() {
  if (!newestFirst_.empty() && !newestFirst_.back().cut) newestFirst_.push_back({.column = x_, .cut = true});
}

// The left edge shows a line from the first column beyond it, and the widest pen reaches two pixels further.
bool LineReplay::PassedLeftEdge() const { return x_ < -(kProfileStep + kWidestPenOverhang); }

// Into the live curves, which end where the strip's would, so that the next live reading joins the redrawn strip.
void LineReplay::Draw() const {
  const platform::Canvas canvas(gLogWindows.curve);
  ProfileCurves& curves = gProfilePlot.curves;
  curves.Break();
  for (auto reading = newestFirst_.rbegin(); reading != newestFirst_.rend(); ++reading) {
    if (reading->cut) {
      curves.Break();
    } else {
      curves.Extend(canvas, reading->column, reading->rows, reading->curves);
    }
  }
}

}  // namespace kuv

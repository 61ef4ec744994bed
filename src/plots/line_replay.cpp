#include "plots/line_replay.h"

#include <algorithm>

#include "core/plot_setup.h"
#include "core/status_panel.h"
#include "core/windows.h"
#include "datafile/data_file.h"
#include "datafile/record_reader.h"
#include "datafile/records.h"
#include "platform/canvas.h"
#include "plots/profile.h"

namespace kuv {

using platform::Canvas;
using platform::Point;

void DrawProfileRun(std::span<const Point> run, int channel) {
  if (run.size() == 1) Canvas(gLogWindows.curve).Line(run.front(), run.front(), gDrawingKit.channelPens[channel]);
  DrawProfileLines(run, channel);
}

void DrawProfileLines(std::span<const Point> run, int channel) {
  // From old to new, as the live curve grew: a line leaves out its last pixel.
  const std::vector<Point> oldestFirst(run.rbegin(), run.rend());
  Canvas(gLogWindows.curve).Polyline(oldestFirst, gDrawingKit.channelPens[channel]);
}

LineReplay::LineReplay(const ReplayStyle& style) : style_(style), x_(gLogLayout.profileWidth) {}

void LineReplay::Walk(const ReplayStyle& style, const Reader& reader) {
  LineReplay replay(style);
  RecordReader records(gDataFile.handle, gBuildOptions.recordLength, RecordReader::BACKWARDS);
  while (replay.x_ >= 0) {
    const std::optional<std::string_view> record = records.Next();
    if (!record || record->front() == REC_LINE_DATE) break;
    // The live curves break at a new station and at every Go or break of the connection, but do not move on.
    if (record->front() == REC_STATION || record->front() == REC_EVENT) replay.DrawCurves();
    reader(*record, replay);
  }
  replay.DrawCurves();
}

void LineReplay::Add(int channel, int row) { curves_.at(channel).push_back({x_, row}); }

void LineReplay::Step() { x_ -= kProfileStep; }

void LineReplay::AddReading(const ChannelRows& rows) {
  for (int channel = 0; channel < gPlotSetup.channelCount; ++channel)
    if (gSettings.channelShown[channel]) Add(channel, rows[channel]);
  Step();
}

void LineReplay::DrawCurves() {
  const auto isGap = [](Point newer, Point older) { return newer.x - older.x > kProfileStep; };
  for (int i = 0; i < kChannels; ++i) {
    const int channel = style_.firstChannelOnTop ? kChannels - 1 - i : i;
    std::vector<Point>& curve = curves_[channel];
    for (auto first = curve.begin(); first != curve.end();) {
      const auto beforeGap = std::adjacent_find(first, curve.end(), isGap);
      const auto end = beforeGap == curve.end() ? beforeGap : beforeGap + 1;
      style_.drawRun({first, end}, channel);
      first = end;
    }
    curve.clear();
  }
}

}  // namespace kuv

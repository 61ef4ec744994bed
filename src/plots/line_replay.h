// Drawing the current line's profile again from the open data file.
//
// The walk goes backwards from the file's end, and leftwards from the strip's. It stops at the line's header or
// at the left edge, so its cost does not grow with the file. Each instrument family tells it what records mean.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "plots/scaling.h"

namespace kuv {

using RunDrawer = void (*)(std::span<const platform::Point> run, int channel);

// A polyline in the channel's pen. A lone point is a dot in the first, and nothing in the second.
void DrawProfileRun(std::span<const platform::Point> run, int channel);
void DrawProfileLines(std::span<const platform::Point> run, int channel);

struct ReplayStyle {
  RunDrawer drawRun = DrawProfileLines;
  bool firstChannelOnTop = false;
};

class LineReplay {
 public:
  using Reader = std::function<void(std::string_view record, LineReplay& replay)>;

  // Gives `reader` each record of the line, the newest first. Does nothing without a data file.
  static void Walk(const ReplayStyle& style, const Reader& reader);

  // A point in the current column. A curve breaks where a column has no point of it.
  void Add(int channel, int row);

  // Moves on to the column of the next older station.
  void Step();

  // A point for every shown channel, and a step.
  void AddReading(const ChannelRows& rows);

 private:
  explicit LineReplay(const ReplayStyle& style);
  void DrawCurves();

  const ReplayStyle style_;
  int x_;
  std::array<std::vector<platform::Point>, kChannels> curves_;
};

}  // namespace kuv

// Drawing the current line's profile again from the open data file.
//
// The walk goes backwards from the file's end, and leftwards from the strip's. It stops at the line's header or
// once it has passed the left edge, so its cost does not grow with the file. Each instrument family tells it what
// records mean. What it collected is then drawn from the oldest reading on, by the rule by which the live strip
// draws each reading, and the live curves are left as the strip would have left them.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "plots/profile.h"

namespace kuv {

class LineReplay {
 public:
  using Reader = std::function<void(std::string_view record, LineReplay& replay)>;

  // Gives `reader` each record of the line, the newest first, and draws. Does nothing without a data file.
  static void Walk(const Reader& reader);

  // Gives `reader` each record of the line, the oldest first. Nothing is drawn.
  static void WalkForwards(const std::function<void(std::string_view record)>& reader);

  // Whether the live curves broke at this record: at a new station, and at every Go or break of the connection.
  static bool BreaksCurves(std::string_view record);

  // Begins at the strip's end.
  LineReplay();

  // The points of a reading in the current column, in the order in which the live step draws them.
  void Add(const ChannelRows& rows, const CurveSet& curves);

  // Moves on to the column of the next older station.
  void Step();

  // A point for every shown channel, and a step.
  void AddReading(const ChannelRows& rows);

  // The live curves broke here.
  void Cut();

  // Whether the columns still to come lie too far left to leave a pixel on the strip.
  bool PassedLeftEdge() const;

  // Draws all that was collected, and the live curves end where it ends.
  void Draw() const;

 private:
  struct Reading {
    int column = 0;
    ChannelRows rows = {};
    CurveSet curves = {};
    bool cut = false;  // in place of a reading
  };

  int x_;
  std::vector<Reading> newestFirst_;
};

}  // namespace kuv

#include "resources/dialogs/line_dialogs.h"

#include "resources/dialogs/rows.h"

namespace kuv::resources {
namespace {

using platform::RectAt;

const Row kNewLine = EditRow(654, "New Line", IDC_NEW_LINE);
const Row kLineIncrement = EditRow(655, "Line Increment", IDC_LINE_INCREMENT);
const Row kSequence = ListRow(656, "Sequence", IDC_LINE_SEQUENCE);
const Row kDirection = ListRow(657, "Direction", IDC_LINE_DIRECTION);
const Row kStartStation = EditRow(658, "Start Station", IDC_START_STATION);
const Row kStationIncrement = EditRow(659, "Stn Increment", IDC_STATION_INCREMENT);

// What the line and the station are now, above the proposal for the next line. The values take the rest of
// the width, for a line name can be long.
Controls LineNow(int left, int valueLeft, int right, int labelWidth, int firstTop, int secondTop) {
  return Join({Label(650, RectAt(left, firstTop, labelWidth, 10), "Current Line:"),
               Label(IDC_CURRENT_LINE, RectAt(valueLeft, firstTop, right - valueLeft, 10)),
               Label(652, RectAt(left, secondTop, labelWidth, 10), "Last Station:"),
               Label(IDC_LAST_STATION, RectAt(valueLeft, secondTop, right - valueLeft, 10))});
}

}  // namespace

DialogTemplate GetNewLine() {
  return {"New Line",
          {114, 101},
          Join({LineNow(6, 58, 110, 50, 2, 11), Rows({6, 23, 52, 50}, {kNewLine, kLineIncrement, kSequence, kDirection,
                                                                       kStartStation, kStationIncrement})})};
}

DialogTemplate GetNewLineHor() {
  return {"New Line",
          {176, 60},
          Join({LineNow(6, 54, 170, 46, 1, 9),
                Rows({6, 20, 37, 38}, {kNewLine, kLineIncrement.Named("Line Incr."), kDirection}),
                Rows({90, 20, 38, 42},
                     {kStartStation.Named("Start Stn."), kStationIncrement.Named("Stn Incr."), kSequence})}),
          platform::Point{3, 0}};
}

DialogTemplate GetNewStation() {
  return {"New Station",
          {110, 60},
          Join({Label(860, RectAt(5, 7, 50, 10), "Start Station:"), Label(IDC_FIRST_STATION, RectAt(55, 7, 50, 14)),
                Label(861, RectAt(5, 20, 50, 10), "Last  Station:"), Label(IDC_STATION_NOW, RectAt(55, 20, 50, 14)),
                Rows({5, 37, 50, 50, 14}, {EditRow(862, "New  Station:", IDC_NEW_STATION)})})};
}

DialogTemplate GetComment() {
  return {
      "Enter Comment",
      {90, 40},
      Join({Edit(IDC_COMMENT, RectAt(15, 5, 60, 14)), Note(853, RectAt(5, 24, 80, 10), {"Maximum 11 characters"})})};
}

}  // namespace kuv::resources

/*
 * Turns the frame in gInstrumentFrame into a record, a profile step, two numbers and the bars. The
 * record and the profile step need logging, while the numbers and bars follow each frame handled.
 * RowsOfQ5 is kept apart from the display so that the redraw of a line can use it too.
 */
#include "acquisition/q5/handler.h"

#include "acquisition/hand_over.h"
#include "acquisition/q5/frame.h"
#include "acquisition/reading_steps.h"
#include "core/status_panel.h"
#include "core/text.h"
#include "datafile/writers.h"
#include "plots/bars.h"
#include "plots/profile.h"

namespace kuv {
namespace {

bool WriteQ5Record() { return WriteReadingRecord(gInstrumentFrame.bytes, gInstrumentFrame.tick); }

void ShowQ5Values(const Q5Values& values, bool marked) {
  const platform::Font& bold = gDrawingKit.fontBold;
  ShowField(gStatusPanel.marker, marked ? "M" : "", bold);
  ShowField(gStatusPanel.value4, marked ? "MARKER" : "", bold);
  ShowField(gStatusPanel.value1, Format("%7d", values.first), bold);
  ShowField(gStatusPanel.value2, Format("%7d", values.second), bold);
}

}  // namespace

// Every frame that is handed over while logging is a reading: the Q5 has no trigger of its own.
void LoggingOnQ5Reading() {
  const Q5Values values = DecodeQ5(gInstrumentFrame.bytes);
  const ScreenRows rows = RowsOfQ5(values);
  // The record is written first: if that fails, neither the station nor the profile moves on, so
  // both keep step with the file.
  if (IsLogging() && WriteQ5Record()) {
    AdvanceStation();
    DrawProfileStep(rows.profile);
  }
  ShowQ5Values(values, IsQ5Marked(gInstrumentFrame.bytes));
  UpdateBars(rows.bars);
}

ScreenRows RowsOfQ5(const Q5Values& values) {
  const std::array shown = {static_cast<float>(values.first), static_cast<float>(values.second)};
  return ScaleToScreen(shown);
}

}  // namespace kuv

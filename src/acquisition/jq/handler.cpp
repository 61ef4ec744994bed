/*
 * Decodes each VKJQ frame that the phase calls for: nulling averages it, measuring shows it and,
 * on a trigger, records it. A recorded reading also advances the station and the profile. RowsOfJq
 * does the scaling for both live drawing and redraw, so that the two agree.
 */
#include "acquisition/jq/handler.h"

#include "acquisition/hand_over.h"
#include "acquisition/jq/frame.h"
#include "acquisition/nulling.h"
#include "acquisition/reading_steps.h"
#include "core/status_panel.h"
#include "core/text.h"
#include "datafile/writers.h"
#include "plots/bars.h"
#include "plots/profile.h"

namespace kuv {
namespace {

void TakeNullReading() {
  const JqValues values = DecodeJqFrame(gInstrumentFrame.bytes);
  AverageNullOffsets({values.first, values.second, 0, 0});
  ShowNullingProgress();
}

// The frame is recorded as it came, so a redraw has to decode it afresh.
bool WriteJqRecord() { return WriteReadingRecord(gInstrumentFrame.bytes, gInstrumentFrame.tick); }

void ShowJqValues(const JqValues& values) {
  const platform::Font& bold = gDrawingKit.fontBold;
  ShowMarker(MarkerIsShown(values.marked));
  ShowField(gStatusPanel.instrumentStatus, Format("B:%5.2fV", values.battery / 10.0));
  ShowField(gStatusPanel.value1, Format("%8.1f", values.first), bold);
  ShowField(gStatusPanel.value2, Format("%8.1f", values.second), bold);
  FillField(gStatusPanel.value3);
  ShowField(gStatusPanel.value4, Format("Gain: %c", values.gain), bold);
}

void TakeReading() {
  const JqValues values = DecodeJqFrame(gInstrumentFrame.bytes);
  const ScreenRows rows = RowsOfJq(values);
  // LatchTrigger sees each measured reading; the record is written only when it returns true, and
  // the station moves only when that write succeeds.
  if (LatchTrigger(values.marked) && WriteJqRecord()) {
    AdvanceStation();
    DrawProfileStep(rows.profile);
  }
  ShowJqValues(values);
  UpdateBars(rows.bars);
}

}  // namespace

void LoggingOnJqReading() {
  switch (gLogging.instrumentPhase) {
    case InstrumentPhase::NULLING: return TakeNullReading();
    case InstrumentPhase::MEASURING: return TakeReading();
    case InstrumentPhase::NORMALIZATION: return;
  }
}

ScreenRows RowsOfJq(const JqValues& values) {
  // A copy, so the square root scale leaves the figures in `values` as they are.
  std::array shown = {values.first, values.second};
  ApplySquareRootScale(shown);
  return ScaleToScreen(shown);
}

}  // namespace kuv

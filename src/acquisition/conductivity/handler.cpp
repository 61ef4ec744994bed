#include "acquisition/conductivity/handler.h"

#include "acquisition/average.h"
#include "acquisition/conductivity/fields.h"
#include "acquisition/conductivity/frame.h"
#include "acquisition/hand_over.h"
#include "acquisition/reading_steps.h"
#include "core/status_panel.h"
#include "plots/profile.h"

namespace kuv {
namespace {

// The samples of one Manual reading so far.
struct ConductivityAverage {
  Average<float, 2> counts;
  Average<float, 2> values;
};

ConductivityAverage gConductivityAverage;

bool IsAveraging() { return gConductivityAverage.counts.Count() > 0; }

// True when this was the last sample. The frame's counts and the values are then the means: the values shown are
// those of the samples, and the plots show the recorded frame, as a redraw from the data file will.
bool AddSample(std::string& frame, ConductivityValues& values) {
  FrameCounts counts = CountsOfFrame(frame);
  gConductivityAverage.values.Add(values.shown);
  if (!gConductivityAverage.counts.Add(counts)) return false;
  ReplaceCount(frame, 0, counts[0]);
  if (!ModelIs(InstrumentType::QZ)) ReplaceCount(frame, 1, counts[1]);
  values.slots = DecodeConductivityFrame(frame).slots;
  return true;
}

void ShowAverageProgress() {
  ShowSampleCount(gStatusPanel.value1, gConductivityAverage.counts.Count());
  FillField(gStatusPanel.value2);
}

void TakeReading(const std::string& frame, const ConductivityValues& values, bool record) {
  const ConductivityRows rows = ScaleConductivityToScreen(values.slots);
  if (record && WriteStationReading(frame)) {
    BeepForReading();
    DrawConductivityProfileStep(values.slots, rows.profile, AdvanceStation());
  }
  ShowMeterValues(values, rows);
}

}  // namespace

void LoggingOnConductivityReading() {
  std::string frame = gInstrumentFrame.bytes;
  ConductivityValues values = DecodeConductivityFrame(frame);
  const bool record = LatchTrigger(values.marked, IsAveraging());
  if (record && gLogging.stationAveraging && !AddSample(frame, values)) {
    ShowAverageProgress();
  } else {
    TakeReading(frame, values, record);
  }
  ShowMeterMode();
  ShowMarker(MarkerIsShown(values.marked, IsAveraging()));
}

void DropConductivityAverage() { gConductivityAverage = {}; }

}  // namespace kuv

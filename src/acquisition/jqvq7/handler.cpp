/*
 * Takes the frame in gInstrumentFrame through the phase that the run is in: normalization, nulling
 * or measuring. The last normalization sample itself moves the phase on, so the next frame is
 * measured. Nulling and measuring both decode through DecodeJqVq7Frame, which also moves the mean
 * on, so a frame must be decoded just once.
 */
#include "acquisition/jqvq7/handler.h"

#include "acquisition/hand_over.h"
#include "acquisition/jqvq7/frame.h"
#include "acquisition/jqvq7/normalization.h"
#include "acquisition/nulling.h"
#include "acquisition/reading_steps.h"
#include "core/plot_setup.h"
#include "core/status_panel.h"
#include "core/text.h"
#include "core/windows.h"
#include "datafile/writers.h"
#include "plots/bars.h"
#include "plots/profile.h"

namespace kuv {
namespace {

// The operator may go on once most of the samples are in.
void ShowNormalizationProgress(int percent) {
  constexpr int kReadyPercent = 90;
  ShowField(gStatusPanel.value2, " Normalization");
  ShowField(gStatusPanel.value3, Format("      %3d %c", percent, '%'));
  // 89 samples of 98 make 90 percent and 90 make 91, so the buttons come on with the ninetieth.
  if (percent <= kReadyPercent) return;
  for (const int button : {LoggingWindows::fileButton, LoggingWindows::nullButton, LoggingWindows::menuButton})
    EnableMonitorButton(button, true);
}

void TakeNormalizationSample() { ShowNormalizationProgress(CollectNormalizationSamples(gInstrumentFrame.bytes)); }

void TakeNullReading() {
  // The record bytes are dropped, since a null reading goes into the offsets and not into the data
  // file.
  AverageNullOffsets(DecodeJqVq7Frame(gInstrumentFrame.bytes).values.channels);
  ShowNullingProgress();
}

bool WriteJqVq7FrameRecord(const std::string& record) { return WriteReadingRecord(record, gInstrumentFrame.tick); }

void ShowJqVq7Values(const JqVq7Values& values) {
  const bool marked = gSettings.surveyMode != SurveyMode::MANUAL && IsMarkerLetter(values.letter);
  ShowField(gStatusPanel.instrumentStatus, Format("B:%5.2fV", JqVq7Battery(gInstrumentFrame.bytes)));
  ShowMarker(marked);
  for (int channel = 0; channel < gPlotSetup.channelCount; ++channel)
    ShowValue(gStatusPanel.Value(channel), Format("%8.1f", values.channels.at(channel)));
}

void TakeReading() {
  const JqVq7Reading reading = DecodeJqVq7Frame(gInstrumentFrame.bytes);
  const JqVq7Values& values = reading.values;
  const ScreenRows rows = RowsOfJqVq7(values);
  if (!IsKrvEdition()) ShowField(gStatusPanel.value4Label, Format("%c:", values.FourthLabel()));
  // LatchTrigger comes first in the condition, so it is also told of readings without a mark. When
  // no record is written there is no beep, and the station stays where it is.
  if (LatchTrigger(values.Marked()) && WriteJqVq7FrameRecord(reading.record)) {
    BeepForReading();
    AdvanceStation();
    DrawProfileStep(rows.profile);
  }
  ShowJqVq7Values(values);
  UpdateBars(rows.bars);
}

}  // namespace

void LoggingOnJqVq7Reading() {
  switch (gLogging.instrumentPhase) {
    case InstrumentPhase::NORMALIZATION: return TakeNormalizationSample();
    case InstrumentPhase::NULLING: return TakeNullReading();
    case InstrumentPhase::MEASURING: return TakeReading();
  }
}

ScreenRows RowsOfJqVq7(const JqVq7Values& values) {
  // A copy is scaled, so the numbers on the panel keep their unscaled values.
  std::array shown = values.channels;
  ApplySquareRootScale(shown);
  return ScaleToScreen(shown);
}

}  // namespace kuv

/*
 * Takes each Dovel group that reaches the logging window, records it while logging, and shows a
 * decoded value as a figure and a bar. A recorded reading also draws its point of the profile, and
 * moves the station when it begins a scan. gDovelScan keeps which channels have delivered, for
 * ShowDovelBreak.
 */
#include "acquisition/dovel/handler.h"

#include "acquisition/dovel/scan.h"
#include "acquisition/hand_over.h"
#include "acquisition/reading_steps.h"
#include "core/status_panel.h"
#include "core/text.h"
#include "core/windows.h"
#include "datafile/writers.h"
#include "plots/bars.h"
#include "plots/profile.h"

namespace kuv {
namespace {

bool WriteDovelRecord() { return WriteReadingRecord(DovelRecordFields(gInstrumentFrame.bytes), gInstrumentFrame.tick); }

void DrawDovelProfileStep(const DovelReading& reading, bool newScan) {
  if (gLogging.mapShown) return;
  if (newScan) ScrollProfile();
  ExtendCurves(ProfileRowsOf(reading), CurvesOf(reading));
}

// A channel's first bar cleared the window, and with it the bars of the others, which this brings back.
void RepaintBarsNowAndThen() {
  // Counts decoded frames, not scans: with four channels in turn, the bars come back every fifth
  // scan.
  constexpr int kFramesBetweenRepaints = 20;
  if (++gDovelScan.framesSinceRepaint < kFramesBetweenRepaints) return;
  gDovelScan.framesSinceRepaint = 0;
  gLogWindows.bars.Repaint();
}

}  // namespace

void LoggingOnDovelReading() {
  // Written before decoding, so that a broken group gets its record too.
  const bool recorded = IsLogging() && WriteDovelRecord();
  const std::optional<DovelReading> reading = DecodeDovelFrame(gInstrumentFrame.bytes);
  if (!reading) return;
  gDovelScan.channelPresent[reading->channel] = true;
  if (recorded) {
    // While gStation.started is false, the frame begins a scan even if its channel is new to the
    // set.
    const bool newScan = BeginsScan(gLogging.dovelScanSeen, reading->channel, gStation.started);
    if (newScan) AdvanceStation();
    DrawDovelProfileStep(*reading, newScan);
  }
  ShowValue(gStatusPanel.Value(reading->channel), Format("%11.3f", reading->value));
  UpdateDovelBar(reading->channel, RowOf(*reading, gPlotSetup.barGain));
  RepaintBarsNowAndThen();
}

void ShowDovelBreak() {
  for (int channel = 0; channel < kDovelChannels; ++channel)
    if (gDovelScan.channelPresent[channel]) FillField(gStatusPanel.Value(channel), gDrawingKit.redBrush);
}

}  // namespace kuv

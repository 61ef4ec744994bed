/*
 * Decodes the current sentence, scales it once for both the profile and the bars, and tries to
 * record it. The values and bars are updated whether or not it was recorded.
 */
#include "acquisition/wjk/handler.h"

#include "acquisition/hand_over.h"
#include "acquisition/reading_steps.h"
#include "acquisition/sentences/items.h"
#include "acquisition/wjk/sentence.h"
#include "core/status_panel.h"
#include "core/text.h"
#include "datafile/data_file.h"
#include "datafile/writers.h"
#include "plots/bars.h"

namespace kuv {
namespace {

void ShowSensors(const WjkValues& values) {
  FillField(gStatusPanel.value2);  // a break leaves its text there, with one sensor too
  for (int sensor = 0; sensor < gSettings.wjkSensorCount; ++sensor)
    ShowValue(gStatusPanel.Value(sensor), Format("%10.3f", values.at(sensor)));
}

}  // namespace

void LoggingOnWjkReading() {
  const WjkValues values = DecodeWjkFrame(gInstrumentFrame.bytes);
  const ScreenRows rows = ScaleToScreen(values);
  // RecordSentence gives false outside logging and when the write fails, so a beep counts only
  // sentences that were written.
  if (RecordSentence(WriteWjkItemRecords, gDataFile.wjkItemCount, rows.profile)) BeepForReading();
  ShowSensors(values);
  UpdateBars(rows.bars);
}

}  // namespace kuv

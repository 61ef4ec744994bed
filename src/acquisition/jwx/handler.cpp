#include "acquisition/jwx/handler.h"

#include "acquisition/hand_over.h"
#include "acquisition/jwx/sentence.h"
#include "acquisition/reading_steps.h"
#include "acquisition/sentences/items.h"
#include "core/status_panel.h"
#include "core/text.h"
#include "datafile/data_file.h"
#include "datafile/writers.h"
#include "plots/bars.h"

namespace kuv {
namespace {

// Here and not in the reader, so that the marker key marks its five sentences however many are on their way.
bool TakeMark() {
  if (gTrigger.jwxMarkCount == 0) return false;
  --gTrigger.jwxMarkCount;
  return true;
}

// Five or six rows reach into each other, so all are cleared before any is written.
void ShowSensors(const JwxValues& values) {
  for (int sensor = 0; sensor < gSettings.jwxSensorCount; ++sensor) {
    FillField(gStatusPanel.Value(sensor));
    FillField(gStatusPanel.sensorCount[sensor]);
  }
  for (int sensor = 0; sensor < gSettings.jwxSensorCount; ++sensor) {
    WriteField(gStatusPanel.Value(sensor), Format("%10.3f", values.fields[sensor]), SensorFont());
    WriteField(gStatusPanel.sensorCount[sensor], Format("%4d", values.counts[sensor]), SensorFont());
  }
}

}  // namespace

void LoggingOnJwxReading() {
  const bool marked = TakeMark();
  gInstrumentFrame.bytes.front() = marked ? REC_MARKED_READING : REC_READING;
  const JwxValues values = DecodeJwxFrame(gInstrumentFrame.bytes);
  const ScreenRows rows = ScaleToScreen(values.fields);
  RecordSentence(WriteJwxItemRecords, gDataFile.jwxItemCount, rows.profile);
  ShowMarker(marked);
  ShowSensors(values);
  UpdateBars(rows.bars);
}

}  // namespace kuv

#include "acquisition/qzvq7/handler.h"

#include "acquisition/average.h"
#include "acquisition/hand_over.h"
#include "acquisition/qzvq7/calibration.h"
#include "acquisition/qzvq7/fields.h"
#include "acquisition/reading_steps.h"
#include "core/status_panel.h"
#include "core/text.h"
#include "plots/bars.h"
#include "plots/profile.h"

namespace kuv {
namespace {

// The samples of one Manual reading so far.
struct QzVq7Average {
  std::string firstFrame;
  Average<std::uint16_t, 6> words;
  Average<float, 4> values;
};

QzVq7Average gQzVq7Average;

// Frames since the last output line, outside logging.
int gOutputCount = 0;

bool IsAveraging() { return gQzVq7Average.words.Count() > 0; }

// True when this was the last sample. The frame and the values are then the means: the values shown are those
// of the samples, and the plots show the recorded frame, as a redraw from the data file will.
bool AddSample(std::string& frame, QzVq7Values& values) {
  QzVq7Average& average = gQzVq7Average;
  if (!IsAveraging()) average.firstFrame = frame;
  QzVq7Words words = WordsOfQzVq7Frame(frame);
  average.values.Add(values.shown);
  if (!average.words.Add(words)) return false;
  frame = QzVq7FrameWith(average.firstFrame, words);
  values.slots = DecodeQzVq7Frame(frame).slots;
  return true;
}

void ShowAverageProgress() {
  FillField(gStatusPanel.value1);
  FillField(gStatusPanel.value2);
  ShowSampleCount(gStatusPanel.value3, gQzVq7Average.words.Count());
}

// Outside logging every frame is handed over, so the lines are thinned here to the pace of the readings.
void EchoToOutputPort(const QzVq7Values& values) {
  if (!gSettings.dataOutput) return;
  if (!IsLogging()) {
    if (++gOutputCount < gInstrumentLink.framesPerReading) return;
    gOutputCount = 0;
  }
  std::string line(gSettings.tagData ? 1 : 0, values.OrientationLetter());
  for (int i = 0; i < (HasTwoPairs() ? 4 : 2); ++i) line += Format("%9.2f", values.shown[i]);
  gPorts.output.Write(line + "\r\n");
}

void TakeReading(const std::string& frame, const QzVq7Values& values, bool record) {
  const ConductivityRows rows = ScaleConductivityToScreen(values.slots);
  if (record && WriteStationReading(frame)) {
    BeepForReading();
    DrawConductivityProfileStep(values.slots, rows.profile, AdvanceStation());
  }
  ShowQzVq7Values(values);
  UpdateQuadratureBars(rows.conductivityBars);
  UpdateInphaseBars(rows.inphaseBars);
  EchoToOutputPort(values);
}

}  // namespace

void LoggingOnQzVq7Reading() {
  std::string frame = gInstrumentFrame.bytes;
  if (gCalibration.active) {
    StepCalibration(frame);
    return;
  }
  QzVq7Values values = DecodeQzVq7Frame(frame);
  const bool record = LatchTrigger(values.marked, IsAveraging());
  if (record && gLogging.stationAveraging && !AddSample(frame, values)) {
    ShowAverageProgress();
  } else {
    TakeReading(frame, values, record);
  }
  ShowDipoleMode();
  ShowMarker(MarkerIsShown(values.marked, IsAveraging()));
}

void DropQzVq7Average() { gQzVq7Average = {}; }

}  // namespace kuv

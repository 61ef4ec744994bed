#include "acquisition/qzvq7/handler.h"

#include "acquisition/hand_over.h"
#include "acquisition/qzvq7/calibration.h"
#include "acquisition/qzvq7/fields.h"
#include "acquisition/reading_steps.h"
#include "core/status_panel.h"
#include "core/text.h"
#include "datafile/writers.h"
#include "plots/bars.h"
#include "plots/profile.h"

namespace kuv {
namespace {

// The samples of one Manual reading so far.
struct QzVq7Average {
  int count = 0;
  std::string firstFrame;
  std::array<float, 4> sums = {};
  std::array<int, 6> rawSums = {};
};

QzVq7Average gQzVq7Average;

// Frames since the last output line, outside logging.
int gOutputCount = 0;

bool IsAveraging() { return gQzVq7Average.count > 0; }

// True when this was the last sample. The frame and the values shown are then the means; the slots are not.
bool AddSample(std::string& frame, QzVq7Values& values) {
  QzVq7Average& average = gQzVq7Average;
  if (average.count++ == 0) average.firstFrame = frame;
  QzVq7Words words = WordsOfQzVq7Frame(frame);
  for (std::size_t i = 0; i < words.size(); ++i) average.rawSums[i] += words[i];
  for (std::size_t i = 0; i < values.shown.size(); ++i) average.sums[i] += values.shown[i];
  if (average.count < gSettings.samplesPerReading) return false;

  const auto count = static_cast<float>(average.count);
  for (std::size_t i = 0; i < words.size(); ++i)
    words[i] = static_cast<std::uint16_t>(static_cast<float>(average.rawSums[i]) / count);
  for (std::size_t i = 0; i < values.shown.size(); ++i) values.shown[i] = average.sums[i] / count;
  frame = QzVq7FrameWith(average.firstFrame, words);
  average = {};
  return true;
}

void ShowAverageProgress() {
  FillField(gStatusPanel.value1);
  FillField(gStatusPanel.value2);
  ShowSampleCount(gStatusPanel.value3, gQzVq7Average.count);
}

bool WriteQzVq7FrameRecord(std::string frame) {
  frame.front() = LeadOfNextReading(frame.front());
  return WriteReadingRecord(frame, gInstrumentFrame.tick);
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
  if (record && WriteQzVq7FrameRecord(frame)) {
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

/*
 * Averages readings into a new zero for each channel, and puts the earlier zeros back when the run
 * is cut short. StartNulling changes the phase, each call of AverageNullOffsets then takes one
 * reading, and the last one sets the phase back to measuring. The run's state lies in gNulling. A
 * redraw walks from newer records to older ones and changes the offsets at each block of offset
 * records it passes.
 */
#include "acquisition/nulling.h"

#include "core/plot_setup.h"
#include "core/run_state.h"
#include "core/status_panel.h"
#include "core/text.h"
#include "datafile/data_file.h"
#include "datafile/records.h"
#include "datafile/writers.h"
#include "plots/line_replay.h"
#include "plots/profile.h"

namespace kuv {
namespace {

constexpr std::size_t kOffsetWidth = 9;

bool IsNulling() { return gLogging.instrumentPhase == InstrumentPhase::NULLING; }

void FinishNulling() {
  Nulling& nulling = gNulling;
  gLogging.instrumentPhase = InstrumentPhase::MEASURING;
  for (std::size_t channel = 0; channel < nulling.offsets.size(); ++channel)
    nulling.offsets[channel] = nulling.sums[channel] / static_cast<float>(Nulling::readings);
  if (HasDataFile()) WriteOffsetRecords(nulling.offsets, nulling.previousOffsets);
}

}  // namespace

void StartNulling() {
  if (!gSettings.instrumentEnabled || IsQ5Variant() || gLogging.instrumentPhase != InstrumentPhase::MEASURING) return;
  gLogging.instrumentPhase = InstrumentPhase::NULLING;
  gNulling.count = 0;
  BreakCurves();
}

void AverageNullOffsets(const NullOffsets& values) {
  Nulling& nulling = gNulling;
  // These values were still decoded with the old offsets, so they are dropped and not summed.
  if (nulling.count == 0) {
    nulling.previousOffsets = nulling.offsets;
    nulling.offsets = {};
    nulling.sums = {};
    nulling.count = 1;
    return;
  }
  for (std::size_t channel = 0; channel < values.size(); ++channel) nulling.sums[channel] += values[channel];
  // The clearing call left the count at 1, so it is n while the nth reading is summed, and the
  // mean is due at 50.
  if (nulling.count == Nulling::readings) {
    FinishNulling();
  } else {
    ++nulling.count;
  }
}

void ShowNullingProgress() {
  FillField(gStatusPanel.value2);
  FillField(gStatusPanel.value4);
  ShowField(gStatusPanel.value1, "    Nulling", gDrawingKit.fontBold);
  ShowField(gStatusPanel.value3, Format("    %2d of %2d", gNulling.count, Nulling::readings), gDrawingKit.fontBold);
}

// With the count at 0 the offsets are untouched, and previousOffsets does not yet belong to this
// run.
void AbandonNulling() {
  if (IsNulling() && gNulling.count > 0) gNulling.offsets = gNulling.previousOffsets;
}

// The offset records of a block are one per channel, the first channel first, so the walk meets the last one first.
void ReplayNulledLine(std::string_view readingKinds,
                      const std::function<ChannelRows(std::string_view record, const NullOffsets& offsets)>& rowsOf) {
  NullOffsets offsets = gNulling.offsets;
  int offsetRecordsInRow = 0;
  LineReplay::Walk([&](std::string_view record, LineReplay& replay) {
    if (record.front() != REC_OFFSETS) {
      offsetRecordsInRow = 0;
      if (readingKinds.find(record.front()) != std::string_view::npos) replay.AddReading(rowsOf(record, offsets));
      return;
    }
    const int channels = gPlotSetup.channelCount;
    // With two channels the records met give channel 1, then 0; a second block straight after
    // begins at 1 again.
    const int channel = channels - 1 - offsetRecordsInRow++ % channels;
    offsets.at(channel) = ParseFloat(Slice(record, kPreviousNullOffsetAt, kOffsetWidth));
  });
}

}  // namespace kuv

#include "acquisition/conductivity/module.h"

#include "acquisition/conductivity/decoder.h"
#include "acquisition/conductivity/frame.h"
#include "acquisition/conductivity/handler.h"
#include "acquisition/conductivity/reader.h"
#include "acquisition/conductivity_replay.h"
#include "acquisition/handshake.h"
#include "core/reading_rate.h"
#include "core/services.h"

namespace kuv {
namespace {

// The characters from the lead that has just been read up to the CR. Nothing when the CR does not come.
std::optional<int> MeasureFrame() {
  constexpr int kFrameWindowMs = 1000;
  const Tick start = platform::TickCount();
  for (int length = 1; const auto byte = ReadInstrumentByteWithin(start, kFrameWindowMs); ++length)
    if (*byte == kFrameEnd) return length;
  return std::nullopt;
}

// The first whole frame decides. Until the port was opened the meter sent into a full buffer, so what lies there
// is dropped; a line of another length, or a lead that was a status byte, is passed over as noise would be.
bool DetectQzFrameLength() {
  constexpr int kSettleMs = 10;
  constexpr int kListeningMs = 2000;
  constexpr float kShortFramePeriodMs = 72;
  constexpr float kFullFramePeriodMs = 91;
  const Tick start = platform::TickCount();
  gPorts.instrument.PurgeInput();
  DelayMs(kSettleMs);
  while (const auto byte = ReadInstrumentByteWithin(start, kListeningMs)) {
    const std::optional<int> length = *byte == kFrameLead ? MeasureFrame() : std::nullopt;
    if (!length || (*length != kShortFrameLength && *length != kFullFrameLength)) continue;
    gInstrumentLink.frameLength = *length;
    SetFramePeriod(*length == kShortFrameLength ? kShortFramePeriodMs : kFullFramePeriodMs);
    return true;
  }
  return false;
}

void ReplayMeterLine() {
  const ConductivitySetup setup = ConductivitySetupInForce();
  ReplayConductivityLine([&setup](std::string_view record) { return DecodeConductivityRecord(record, setup).slots; });
}

}  // namespace

InstrumentModule ConductivityModule() {
  return {.reader = ConductivityReaderThread, .replayLine = ReplayMeterLine, .dropAverage = DropConductivityAverage};
}

InstrumentModule QzModule() {
  InstrumentModule module = ConductivityModule();
  module.checkLink = DetectQzFrameLength;
  if (gBuildOptions.qzSimulator) module.reader = ConductivityShortReaderThread;
  return module;
}

InstrumentModule RimZjModule() { return {.replayLine = ReplayMeterLine}; }

}  // namespace kuv

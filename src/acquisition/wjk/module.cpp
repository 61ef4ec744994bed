/*
 * Gives the gradiometer's module its length set-up, its reader or simulator, and its redraw.
 */
#include "acquisition/wjk/module.h"

#include "acquisition/sentences/items.h"
#include "acquisition/wjk/reader.h"
#include "acquisition/wjk/sentence.h"

namespace kuv {
namespace {

// The reader measures each line against this length, which depends on the number of sensors.
void SetFrameLength() { gInstrumentLink.frameLength = WjkFrameLength(gSettings.wjkSensorCount); }

void ReplayWjkLine() {
  ReplaySentences([](std::string_view sentence) -> std::optional<ChannelRows> {
    // An item with another tag adds no reading to the redraw.
    if (!sentence.starts_with(kWjkTag)) return std::nullopt;
    return ScaleToScreen(DecodeWjkRecord(sentence)).profile;
  });
}

}  // namespace

InstrumentModule WjkModule() {
  return {.prepare = SetFrameLength,
          .reader = gBuildOptions.wjkSimulator ? WjkSimulatorThread : WjkReaderThread,
          .replayLine = ReplayWjkLine};
}

}  // namespace kuv

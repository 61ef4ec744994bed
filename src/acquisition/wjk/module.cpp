#include "acquisition/wjk/module.h"

#include "acquisition/sentences/items.h"
#include "acquisition/wjk/reader.h"
#include "acquisition/wjk/sentence.h"

namespace kuv {
namespace {

void SetFrameLength() { gInstrumentLink.frameLength = WjkFrameLength(gSettings.wjkSensorCount); }

void ReplayWjkLine() {
  WjkValues values = {};
  ReplaySentences([&values](std::string_view sentence) -> std::optional<ChannelRows> {
    if (!sentence.starts_with(kWjkTag)) return std::nullopt;
    values = DecodeWjkRecord(sentence, values);
    return ScaleToScreen(values).profile;
  });
}

}  // namespace

InstrumentModule WjkModule() {
  return {.prepare = SetFrameLength,
          .reader = gBuildOptions.wjkSimulator ? WjkSimulatorThread : WjkReaderThread,
          .replayLine = ReplayWjkLine};
}

}  // namespace kuv

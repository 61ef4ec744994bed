#include "acquisition/wjk/module.h"

#include <random>

#include "acquisition/sentences/framer.h"
#include "acquisition/sentences/items.h"
#include "acquisition/wjk/sentence.h"
#include "core/feed_framer.h"
#include "core/text.h"
#include "core/windows.h"

namespace kuv {
namespace {

void SetFrameLength() { gInstrumentLink.frameLength = WjkFrameLength(gSettings.wjkSensorCount); }

void HandOver(std::string_view sentence, Tick tick) {
  NoteFrameHeard(platform::TickCount());
  PostFrame(UM_WJK_READING, {std::string(sentence), tick});
}

void WjkReaderThread(const platform::SerialPort& port) {
  FeedFramer(port, SentenceFramer(platform::TickCount), [](const InstrumentFrame& line) {
    if (const auto sentence = PdtqSentenceIn(line.bytes, gInstrumentLink.frameLength)) HandOver(*sentence, line.tick);
  });
}

// Takes the reader's place, and ends as a reader does.
void WjkSimulatorThread(const platform::SerialPort& /*port*/) {
  constexpr int kPeriodMs = 75;
  std::minstd_rand random;
  std::uniform_int_distribution first(1100, 1800);
  std::uniform_int_distribution second(1200, 3600);
  do {
    HandOver(std::string(kWjkTag) + Format(",%4d,%4d", first(random), second(random)), platform::TickCount());
  } while (platform::Sleep(kPeriodMs));
}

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

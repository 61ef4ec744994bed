#include "acquisition/jwx/module.h"

#include "acquisition/jwx/sentence.h"
#include "acquisition/sentences/framer.h"
#include "acquisition/sentences/items.h"
#include "core/feed_framer.h"
#include "core/windows.h"

namespace kuv {
namespace {

void SetMinLength() { gInstrumentLink.jwxMinLength = JwxMinLength(gSettings.jwxSensorCount); }

// While logging, each tick of the timer asks for one sentence. Otherwise every sentence is wanted.
bool TakeRequest() {
  std::atomic<bool>& wanted = gInstrumentLink.jwxReadingWanted;
  return IsLogging() ? wanted.exchange(false) : wanted.load();
}

void JwxReaderThread(const platform::SerialPort& port) {
  FeedFramer(port, SentenceFramer(platform::TickCount), [](const InstrumentFrame& line) {
    const auto sentence = JwxSentenceIn(line.bytes, gInstrumentLink.jwxMinLength);
    if (!sentence) return;
    NoteFrameHeard(platform::TickCount());
    if (TakeRequest()) PostFrame(UM_JWX_READING, {std::string(*sentence), line.tick});
  });
}

void ReplayJwxLine() {
  ReplaySentences([](std::string_view sentence) {
    const std::optional<JwxValues> values = DecodeJwxRecord(sentence);
    return values ? std::optional(ScaleToScreen(values->fields).profile) : std::nullopt;
  });
}

}  // namespace

InstrumentModule JwxModule() {
  return {.prepare = SetMinLength, .reader = JwxReaderThread, .replayLine = ReplayJwxLine};
}

}  // namespace kuv

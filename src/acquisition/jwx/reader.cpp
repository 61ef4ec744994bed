#include "acquisition/jwx/reader.h"

#include "acquisition/jwx/sentence.h"
#include "acquisition/sentences/framer.h"
#include "core/feed_framer.h"
#include "core/windows.h"

namespace kuv {
namespace {

bool TakeRequest() {
  std::atomic<bool>& wanted = gInstrumentLink.jwxReadingWanted;
  return IsLogging() ? wanted.exchange(false) : wanted.load();
}

}  // namespace

// The watch hears a sentence when its end comes; its record keeps the tick of its '$'.
void JwxReaderThread(const platform::SerialPort& port) {
  FeedFramer(port, SentenceFramer(platform::TickCount), [](const InstrumentFrame& line) {
    const auto sentence = JwxSentenceIn(line.bytes, gInstrumentLink.jwxMinLength);
    if (!sentence) return;
    NoteFrameHeard(platform::TickCount());
    if (TakeRequest()) PostFrame(UM_JWX_READING, {std::string(*sentence), line.tick});
  });
}

}  // namespace kuv

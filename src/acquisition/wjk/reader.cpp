/*
 * Two thread bodies feed the window through HandOver: one frames and checks the port's bytes, the
 * other makes up sentences at a steady pace.
 */
#include "acquisition/wjk/reader.h"

#include <random>

#include "acquisition/sentences/framer.h"
#include "acquisition/wjk/sentence.h"
#include "core/feed_framer.h"
#include "core/text.h"
#include "core/windows.h"

namespace kuv {
namespace {

// The watch hears a sentence when its end comes; its record keeps the tick of its '$'.
void HandOver(std::string_view sentence, Tick tick) {
  NoteFrameHeard(platform::TickCount());
  PostFrame(UM_WJK_READING, {std::string(sentence), tick});
}

}  // namespace

void WjkReaderThread(const platform::SerialPort& port) {
  FeedFramer(port, SentenceFramer(platform::TickCount), [](const InstrumentFrame& line) {
    // The sentence is a view into the line, so HandOver copies it into a string before the line
    // goes.
    if (const auto sentence = PdtqSentenceIn(line.bytes, gInstrumentLink.frameLength)) HandOver(*sentence, line.tick);
  });
}

void WjkSimulatorThread(const platform::SerialPort& /*port*/) {
  constexpr int kPeriodMs = 75;
  std::minstd_rand random;
  std::uniform_int_distribution first(1100, 1800);
  std::uniform_int_distribution second(1200, 3600);
  // Sends a sentence such as $PDTQ,1500,2400 about 13 times a second, until Sleep returns false.
  do {
    HandOver(std::string(kWjkTag) + Format(",%4d,%4d", first(random), second(random)), platform::TickCount());
  } while (platform::Sleep(kPeriodMs));
}

}  // namespace kuv

// The VKQZ-VQ7's stream: frames found anywhere in it, decoded with either number of coil pairs and marked.
#include <cmath>

#include "acquisition/qzvq7/frame.h"
#include "fuzz/fuzz.h"

namespace kuv::fuzz {
namespace {

// The framer's clock counts the bytes pushed, so that each frame tells where in the stream it ended.
platform::Tick gBytesPushed = 0;

void Decode(std::string frame, bool twoPairs, bool external, bool soft) {
  Expect(frame.size() == kQzVq7FrameLength);
  AddMarkerFlags(frame, external, soft);
  const QzVq7Factors factors = {1, 2, 0.1F, 0.2F, 0.3F, 0.4F};
  const QzVq7Values values = DecodeQzVq7(frame, factors, twoPairs);
  for (const float value : values.shown) Expect(!std::isnan(value));
  Expect(QzVq7FrameWith(frame, WordsOfQzVq7Frame(frame)) == frame);
}

}  // namespace

// Each frame is handed over once, in order, as the bytes that ended it hold it, and shares no byte with another.
void FuzzOne(Input& input) {
  const bool twoPairs = input.Choice(2) == 1;
  const int marks = input.Choice(4);
  const std::string_view stream = input.Rest();
  QzVq7Framer framer([] { return gBytesPushed; });
  gBytesPushed = 0;
  std::size_t lastEnd = 0;
  for (const char byte : stream) {
    ++gBytesPushed;
    const auto frames = framer.Push(static_cast<std::uint8_t>(byte));
    if (!frames) continue;
    for (const InstrumentFrame& frame : *frames) {
      Expect(frame.tick >= lastEnd + kQzVq7FrameOnTheWire && frame.tick <= gBytesPushed);
      const std::string_view onTheWire = stream.substr(frame.tick - kQzVq7FrameOnTheWire, kQzVq7FrameOnTheWire);
      Expect(onTheWire.starts_with(frame.bytes) && onTheWire.ends_with("\xFF\xFF"));
      lastEnd = frame.tick;
      Decode(frame.bytes, twoPairs, marks & 1, marks & 2);
    }
  }
}

}  // namespace kuv::fuzz

// The VKQZ-VQ7's stream: frames found anywhere in it, decoded with either number of coil pairs and marked.
#include <cmath>

#include "acquisition/qzvq7/framer.h"
#include "fuzz/fuzz.h"

namespace kuv::fuzz {
namespace {

void Decode(std::string frame, bool twoPairs, bool external, bool soft) {
  Expect(frame.size() == kQzVq7FrameLength);
  AddMarkerFlags(frame, external, soft);
  const QzVq7Factors factors = {1, 2, 0.1F, 0.2F, 0.3F, 0.4F};
  const QzVq7Values values = DecodeQzVq7(frame, factors, twoPairs);
  for (const float value : values.shown) Expect(!std::isnan(value));
  Expect(QzVq7FrameWith(frame, WordsOfQzVq7Frame(frame)) == frame);
}

}  // namespace

// Each frame is handed over once, in order, as the bytes that ended it hold it, and shares no byte with another
// or with a burst before its own. A byte's tick is its place in the stream, so that each frame tells where it ended.
void FuzzOne(Input& input) {
  const bool twoPairs = input.Choice(2) == 1;
  const int marks = input.Choice(4);
  const std::size_t burst = input.Choice(64);  // bytes between silences; 0: none
  const std::string_view stream = input.Rest();
  QzVq7Framer framer;
  std::size_t lastEnd = 0;
  std::size_t burstStart = 0;
  const auto check = [&](const std::optional<QzVq7Frames>& frames, std::size_t read) {
    if (!frames) return;
    for (const InstrumentFrame& frame : *frames) {
      Expect(frame.tick >= lastEnd + kQzVq7FrameOnTheWire && frame.tick >= burstStart + kQzVq7FrameOnTheWire);
      Expect(frame.tick <= read);
      const std::string_view onTheWire = stream.substr(frame.tick - kQzVq7FrameOnTheWire, kQzVq7FrameOnTheWire);
      Expect(onTheWire.starts_with(frame.bytes) && onTheWire.ends_with("\xFF\xFF"));
      lastEnd = frame.tick;
      Decode(frame.bytes, twoPairs, marks & 1, marks & 2);
    }
  };
  for (std::size_t read = 1; read <= stream.size(); ++read) {
    check(framer.Push(static_cast<std::uint8_t>(stream[read - 1]), static_cast<platform::Tick>(read)), read);
    if (burst > 0 && read % burst == 0) {
      check(framer.EndBurst(), read);
      Expect(!framer.HoldsBytes());
      burstStart = read;
    }
  }
}

}  // namespace kuv::fuzz

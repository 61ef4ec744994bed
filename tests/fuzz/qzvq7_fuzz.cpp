// The VKQZ-VQ7's stream: frames found anywhere in it, decoded with either number of coil pairs and marked.
#include <cmath>

#include "acquisition/qzvq7/frame.h"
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

void FuzzOne(Input& input) {
  const bool twoPairs = input.Choice(2) == 1;
  const int marks = input.Choice(4);
  QzVq7Framer framer;
  for (const char byte : input.Rest())
    if (auto frame = framer.Push(static_cast<std::uint8_t>(byte))) Decode(*frame, twoPairs, marks & 1, marks & 2);
}

}  // namespace kuv::fuzz

// The magnetometer's and the gradiometer's lines, with any number of sensors, and the items that a redraw
// rebuilds from their records.
#include <cmath>

#include "acquisition/hand_over.h"
#include "acquisition/jwx/sentence.h"
#include "acquisition/sentences/framer.h"
#include "acquisition/sentences/items.h"
#include "acquisition/wjk/sentence.h"
#include "fuzz/fuzz.h"

namespace kuv::fuzz {
namespace {

platform::Tick Never() { return 0; }

void Decode(std::string_view line, int jwxSensors, int wjkSensors) {
  if (const auto sentence = JwxSentenceIn(line, JwxMinLength(jwxSensors))) {
    const JwxValues values = DecodeJwx(*sentence, jwxSensors);
    for (const float field : values.fields) Expect(!std::isnan(field));
    if (const auto recorded = DecodeJwxRecord(*sentence))
      for (const float field : recorded->fields) Expect(!std::isnan(field));
  }
  if (const auto sentence = PdtqSentenceIn(line, WjkFrameLength(wjkSensors)))
    for (const float value : DecodeWjk(*sentence, wjkSensors)) Expect(!std::isnan(value));
}

}  // namespace

void FuzzOne(Input& input) {
  const int jwxSensors = 1 + input.Choice(kMostJwxSensors);
  const int wjkSensors = 1 + input.Choice(2);
  SentenceFramer framer(Never);
  for (const char byte : input.Rest()) {
    const std::optional<InstrumentFrame> line = framer.Push(static_cast<std::uint8_t>(byte));
    if (!line) continue;
    Expect(line->bytes.size() <= kLongestFrame + kSentenceEnd.size());
    Decode(line->bytes, jwxSensors, wjkSensors);
  }

  // The same bytes as records of a data file, newest first.
  ItemRebuilder items;
  const std::string_view records = input.Rest();
  for (std::size_t end = records.size(); end >= DATA_RECORD_LENGTH; end -= DATA_RECORD_LENGTH)
    if (const auto sentence = items.Push(records.substr(end - DATA_RECORD_LENGTH, DATA_RECORD_LENGTH - 1)))
      Decode(*sentence + "\r\n", jwxSensors, wjkSensors);
}

}  // namespace kuv::fuzz

// The Dovel array's stream: frames and the broken groups between them, and the records that both become.
#include <cmath>

#include "acquisition/dovel/frame.h"
#include "fuzz/fuzz.h"

namespace kuv::fuzz {

void FuzzOne(Input& input) {
  DovelFramer framer;
  for (const char byte : input.Rest()) {
    const std::optional<std::string> group = framer.Push(static_cast<std::uint8_t>(byte));
    if (!group) continue;
    Expect(!group->empty() && group->size() <= kDovelFrameLength);
    const std::optional<DovelReading> reading = DecodeDovelFrame(*group);
    Expect(reading.has_value() == IsDovelFrame(*group));
    const std::optional<DovelReading> recorded = DecodeDovelRecord(DovelRecordFields(*group));
    Expect(recorded.has_value() == reading.has_value());
    if (!reading) continue;
    Expect(reading->channel >= 0 && reading->channel < kDovelChannels && !std::isnan(reading->value));
    Expect(recorded->channel == reading->channel);
  }
}

}  // namespace kuv::fuzz

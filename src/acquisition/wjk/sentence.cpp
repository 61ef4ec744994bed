/*
 * Checks a line and cuts off its CR LF, then reads one number per sensor.
 */
#include "acquisition/wjk/sentence.h"

#include "acquisition/sentences/framer.h"
#include "core/text.h"
#include "core/text_fields.h"

namespace kuv {

int WjkFrameLength(int sensors) { return sensors == 1 ? 7 : 9; }

std::optional<std::string_view> PdtqSentenceIn(std::string_view line, int frameLength) {
  // The line feed is not part of frameLength, so a line must be longer than that: "$PDTQ,1" with
  // CR LF has 9 bytes, which passes for 7 but not for 9.
  if (std::ssize(line) <= frameLength || !line.starts_with(kWjkTag) || !line.ends_with(kSentenceEnd))
    return std::nullopt;
  return line.substr(0, line.size() - kSentenceEnd.size());
}

WjkValues DecodeWjk(std::string_view sentence, int sensors) {
  WjkValues values = {};
  // The tag comes before the numbers, hence the sensor + 1.
  for (int sensor = 0; sensor < sensors; ++sensor)
    if (const auto field = GetNumericField(sentence, sensor + 1, ',')) values.at(sensor) = ParseReading(*field);
  return values;
}

}  // namespace kuv

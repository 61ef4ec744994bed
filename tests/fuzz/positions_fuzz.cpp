// What a GPS receiver or a total station sends: lines checked and decoded by every input type, and blocks.
#include <cmath>

#include "core/gps_sentence_table.h"
#include "fuzz/fuzz.h"
#include "positioning/gps_line.h"
#include "positioning/gps_report.h"
#include "positioning/rts_block.h"
#include "positioning/sentence.h"
#include "positioning/sentence_check.h"

namespace kuv::fuzz {
namespace {

// A clock that stands still, so the same input bytes give the same lines on each run, whatever
// time the fuzzer takes.
platform::Tick Never() { return 0; }

// DOP and time of day are checked for NaN alone, while a position has to pass IsFinite. The two
// optional values may be absent, which is no failure.
void ExpectFinite(const GpsReport& report) {
  if (report.dop) Expect(!std::isnan(*report.dop));
  if (report.position) Expect(IsFinite(report.position->meters));
  Expect(!std::isnan(report.secondOfDay));
}

void Decode(std::string_view line, const GpsDecoding& decoding) {
  Expect(line.size() <= kLongestGpsLine + 1);
  const std::optional<GpsSentenceTable> table = SentenceTableOf(decoding.type);
  // A type without a sentence table has no sentence to check against, so its lines are only
  // framed.
  if (!table) return;
  switch (CheckGpsLine(line, decoding.type, table->sentenceId)) {
    case LineVerdict::POSITION: {
      ExpectFinite(DecodeGpsPosition(line, decoding));
      // The text is dropped: the call is made to see that it copes with whatever field a line
      // accepted as a position can hold.
      if (const auto latitude = FieldOf(line, *table, GpsFieldKind::LATITUDE)) LatitudeText(*latitude);
      if (const auto longitude = FieldOf(line, *table, GpsFieldKind::LONGITUDE)) LongitudeText(*longitude);
      break;
    }
    case LineVerdict::DOP:
      if (const auto dop = DopOfGsa(line)) Expect(!std::isnan(*dop));
      break;
    default: break;
  }
}

}  // namespace

void FuzzOne(Input& input) {
  const GpsDecoding decoding = {.type = input.ChoiceOf(GpsInputType::GGA_GSA, GpsInputType::RTS_TRIMBLE),
                                .rtsPggaUnits = input.Choice(2),
                                .fakeSatellites = input.Choice(2) == 1};
  GpsLineFramer lines(Never);
  RtsBlockFramer blocks;
  // Both framers get each byte, whatever type was drawn, so that block framing is tried on streams
  // meant for lines too.
  for (const char character : input.Rest()) {
    const auto byte = static_cast<std::uint8_t>(character);
    if (const auto line = lines.Push(byte)) Decode(line->text, decoding);
    const std::optional<RtsBlockEvent> event = blocks.Push(byte);
    // std::get_if takes a pointer and gives null for another alternative, so an absent event and
    // one of another kind are both skipped. The result points into event and is good for this byte
    // only.
    if (const auto* line = event ? std::get_if<RtsBlockLine>(&*event) : nullptr) {
      Expect(!line->position || IsFinite(*line->position));
      Expect(line->soFar.size() <= RtsBlockFramer::kLongestBlock);
    }
    if (const auto* begins = event ? std::get_if<RtsBlockBegins>(&*event) : nullptr; begins && begins->previous)
      Expect(begins->previous->size() <= RtsBlockFramer::kLongestBlock);
  }
}

}  // namespace kuv::fuzz

// The VK family's streams: the VKJQ's lines, the VKJQ-VQ7's binary frames on either link, and the Q5's frames,
// each decoded live and from its record.
#include <cmath>

#include "acquisition/jq/frame.h"
#include "acquisition/jqvq7/decoder.h"
#include "acquisition/jqvq7/frame.h"
#include "acquisition/q5/frame.h"
#include "fuzz/fuzz.h"

namespace kuv::fuzz {
namespace {

// A fraction, a negative, a zero and a large offset, so one frame tries each kind.
constexpr NullOffsets kOffsets = {1.5F, -2, 0, 300};

void ExpectFinite(const JqVq7Values& values) {
  for (const float channel : values.channels) Expect(!std::isnan(channel));
}

// Decodes one frame live and again from the record made of it. The live decoder is given the
// reference and the mean; the record's decoder gets neither, and has only the bytes that
// JqVq7RecordBytes made from the frame and the mean.
void DecodeJqVq7Frame(std::string_view frame, bool polled, const JqVq7Setup& setup) {
  Expect(frame.size() == kJqVq7FrameLength);
  const float reference = ReferenceOfJqVq7Frame(frame, polled, setup.model);
  Expect(!std::isnan(reference) && !std::isnan(JqVq7Battery(frame)));
  // A mean of zero and one equal to the reference are tried because a quotient or difference of
  // the two would degenerate there.
  for (const float mean : {0.0F, reference, 2000.0F}) {
    ExpectFinite(DecodeJqVq7(frame, reference, mean, kOffsets, setup));
    ExpectFinite(DecodeJqVq7Record(JqVq7RecordBytes(frame, mean), kOffsets, setup));
  }
}

}  // namespace

void FuzzOne(Input& input) {
  const JqVq7Setup setup = {.model = input.ChoiceOf(JqVq7Model::STANDARD, JqVq7Model::HIGH_POWER_NCC),
                            .sensorSize = input.ChoiceOf(SensorSize::ONE_BY_HALF, SensorSize::HAND_HELD),
                            .edition = input.Choice(2) == 0 ? 0 : kKrvEdition};
  // One choice sets both the framer's letters and the flag for decoding, which have to agree on
  // the kind of link.
  const bool polled = input.Choice(2) == 0;

  JqFramer jq;
  JqVq7Framer jqVq7(polled ? kJqVq7Letters : kJqVq7FreeRunLetters);
  Q5Framer q5;
  for (const char character : input.Rest()) {
    const auto byte = static_cast<std::uint8_t>(character);
    // This framer and the next may return a frame that is present but empty, which holds nothing
    // to decode. The Q5's framer may not, as its check below says.
    if (const auto frame = jq.Push(byte); frame && !frame->empty()) {
      Expect(frame->size() == kJqFrameLength);
      const JqValues values = DecodeJq(*frame, kOffsets, setup.sensorSize);
      Expect(!std::isnan(values.first) && !std::isnan(values.second));
    }
    if (const auto frame = jqVq7.Push(byte); frame && !frame->empty()) DecodeJqVq7Frame(*frame, polled, setup);
    if (const auto frame = q5.Push(byte)) {
      Expect(!frame->empty() && frame->size() <= kQ5FrameLength);
      DecodeQ5("T" + *frame);
    }
  }
}

}  // namespace kuv::fuzz

/*
 * Decodes a VKQZ-VQ7 frame into conductivity and in-phase values, and rebuilds or flags frames.
 * DecodeQzVq7 takes the orientation from the mode byte first, because it selects the in-phase
 * factor and the slots; the slots of the other orientation are not set.
 */
#include "acquisition/qzvq7/frame.h"

#include <algorithm>

#include "acquisition/bytes.h"

namespace kuv {
namespace {

constexpr std::size_t kModeAt = 1;
constexpr std::size_t kWordsAt = 2;

// The only two modes in which the trigger is not pressed.
constexpr std::uint8_t kIdleHorizontal = 2;
constexpr std::uint8_t kIdleVertical = 6;
constexpr unsigned kFirstVerticalMode = 4;

// firstWord is the index of the conductivity in QzVq7Words; the in-phase word comes next.
struct CoilPair {
  std::size_t firstWord;
  double inphaseFactor;
};

constexpr std::array<CoilPair, 2> kPairs = {{{2, 0.028819}, {0, 0.00720475}}};

// -1280 for the word 0, and 0 for 0x8000.
double Scaled(std::uint16_t word) { return (word * 5 / 1024.0 - 160) * 8; }

}  // namespace

QzVq7Words WordsOfQzVq7Frame(std::string_view frame) {
  QzVq7Words words;
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = BigEndianAt(frame, kWordsAt + 2 * i);
  return words;
}

std::string QzVq7FrameWith(std::string_view frame, const QzVq7Words& words) {
  std::string bytes(frame.substr(0, kWordsAt));
  for (const std::uint16_t word : words) bytes += BigEndian(word);
  return bytes;
}

void AddMarkerFlags(std::string& frame, bool external, bool soft) {
  const int flags = (external ? kExternalMarkerFlag : 0) + (soft ? kSoftMarkerFlag : 0);
  // The flags are added, not or-ed, so a frame may be flagged only once: 06 + 08 is 0E, but
  // another 08 makes 16, which reads as the other marker.
  frame[kModeAt] = static_cast<char>(ByteAt(frame, kModeAt) + flags);
}

QzVq7Values DecodeQzVq7(std::string_view frame, const QzVq7Factors& factors, bool twoPairs) {
  const std::uint8_t mode = ByteAt(frame, kModeAt);
  const QzVq7Words words = WordsOfQzVq7Frame(frame);
  QzVq7Values values;
  values.marked = mode != kIdleHorizontal && mode != kIdleVertical;
  // Without the mask, a marked horizontal frame, 02 + 08 = 0A, would pass as vertical.
  values.vertical = (mode & ~unsigned{kSoftMarkerFlag | kExternalMarkerFlag}) >= kFirstVerticalMode;

  for (int pair = 0; pair < (twoPairs ? 2 : 1); ++pair) {
    const auto [firstWord, inphaseFactor] = kPairs[pair];
    // The word 0x9900 is 39168, which scales to (191.25 - 160) * 8 = 250 before the factor is
    // added.
    const float conductivity = static_cast<float>(Scaled(words[firstWord])) + factors[ConductivityFactor(pair)];
    const float inphase = static_cast<float>(Scaled(words[firstWord + 1]) * inphaseFactor) -
                          factors[InphaseFactor(pair, values.vertical)];
    values.shown[2 * pair] = conductivity;
    values.shown[2 * pair + 1] = inphase;
    values.slots.Set(ConductivitySlot(pair, values.vertical), conductivity);
    values.slots.Set(InphaseSlot(pair, values.vertical), inphase);
  }
  return values;
}

}  // namespace kuv

/*
 * Cuts the byte stream into frames and reads their fields. JqVq7Framer slides a window over the
 * stream; the field readers work by fixed offsets. CountsOfJqVq7 also takes a record, where the
 * word at the reference's place is the mean.
 */
#include "acquisition/jqvq7/frame.h"

#include <utility>

#include "acquisition/bytes.h"

namespace kuv {
namespace {

constexpr std::string_view kEndMark = "\x7F\x7F";
constexpr std::size_t kRangeAt = 1;
constexpr std::size_t kCountsAt = 2;
constexpr std::size_t kReferenceAt = 10;
constexpr std::size_t kBatteryAt = 12;
constexpr double kBatteryCountsPerVolt = 6.66757;

// From the top of the range byte down: the value that gives a gain of 100, and the one that gives 10.
struct GainBits {
  int hundred;
  int ten;
};

constexpr std::array<GainBits, 3> kGainBits = {{{192, 64}, {48, 16}, {12, 4}}};

}  // namespace

std::optional<std::string> JqVq7Framer::Push(std::uint8_t byte) {
  constexpr std::size_t kOnTheWire = kJqVq7FrameLength + kEndMark.size();
  if (window_.size() == kOnTheWire) window_.erase(0, 1);
  window_ += static_cast<char>(byte);
  // After a taken frame, a battery byte of 0x7F completes an end mark one byte early, but the
  // window then holds 14 bytes of 15 and waits for the last.
  if (window_.size() < kOnTheWire || !window_.ends_with(kEndMark)) return std::nullopt;
  // The window is kept, so the next byte pushes out its first one and the search moves on by one.
  if (letters_.find(window_.front()) == std::string_view::npos) return std::string();
  return std::exchange(window_, {}).substr(0, kJqVq7FrameLength);
}

char MarkedLetter(char letter) {
  constexpr std::string_view kUnmarked = "TDEFJj";
  constexpr std::string_view kMarked = "MNPQKK";
  const std::size_t at = kUnmarked.find(letter);
  return at == std::string_view::npos ? letter : kMarked[at];
}

std::array<int, 4> GainsOfRange(std::uint8_t range) {
  std::array<int, 4> gains = {1, 1, 1, 1};
  int rest = range;
  for (std::size_t channel = 0; channel < kGainBits.size(); ++channel) {
    const auto [hundred, ten] = kGainBits[channel];
    // 0x55 is 85: 64, 16 and 4 come off in turn and leave 1, so the four gains are 10. 0xC4 gives
    // 100, 1, 10 and 1.
    if (rest >= hundred) {
      gains[channel] = 100;
      rest -= hundred;
    } else if (rest >= ten) {
      gains[channel] = 10;
      rest -= ten;
    }
  }
  if (rest == 3) gains[3] = 100;
  if (rest == 1) gains[3] = 10;
  return gains;
}

JqVq7Counts CountsOfJqVq7(std::string_view frame) {
  JqVq7Counts fields = {.letter = frame.at(0), .range = ByteAt(frame, kRangeAt)};
  for (std::size_t channel = 0; channel < fields.counts.size(); ++channel)
    fields.counts[channel] = static_cast<std::int16_t>(BigEndianAt(frame, kCountsAt + 2 * channel));
  fields.reference = static_cast<std::int16_t>(BigEndianAt(frame, kReferenceAt));
  return fields;
}

// A byte of 80 gives 12.00 V. A record has the mean's hundredths at this place, so pass a frame.
double JqVq7Battery(std::string_view frame) { return ByteAt(frame, kBatteryAt) / kBatteryCountsPerVolt; }

}  // namespace kuv

#include "acquisition/conductivity/frame.h"

#include <utility>

#include "core/numbers.h"
#include "core/text.h"

namespace kuv {
namespace {

constexpr std::size_t kFieldWidth = 5;
constexpr std::array<std::size_t, 2> kFieldAt = {2, 7};
constexpr int kLargestWithSign = 9999;
constexpr int kLargestCount = 99999;

}  // namespace

std::optional<std::string> ConductivityFramer::Push(std::uint8_t byte) {
  const bool full = window_.size() == length_;
  const bool endsLine = full && byte == kFrameEnd;
  if (endsLine && window_.front() == kFrameLead) return std::exchange(window_, {});
  const bool foreign = endsLine && window_.back() != kFrameLead;
  if (full) window_.erase(0, 1);
  window_ += static_cast<char>(byte);
  return foreign ? std::optional(std::string()) : std::nullopt;
}

float NumberInFrame(std::string_view frame, std::size_t first, std::size_t width) {
  // Noise can spell "nan" or "9e99".
  const float number = ParseFloat(Slice(frame, first, width));
  return number >= -kLargestWithSign && number <= kLargestCount ? number : 0;
}

FrameCounts CountsOfFrame(std::string_view frame) {
  return {NumberInFrame(frame, kFieldAt[0], kFieldWidth), NumberInFrame(frame, kFieldAt[1], kFieldWidth)};
}

void ReplaceCount(std::string& frame, int field, float count) {
  // Five digits leave no room for a sign, and cutting the last of them would record a tenth of the count.
  const int whole = ToInt(count);
  const std::string text = whole > kLargestWithSign ? Format("%d", whole) : Format("%+05d", whole);
  frame.replace(kFieldAt.at(field), kFieldWidth, Padded(text, kFieldWidth));
}

}  // namespace kuv

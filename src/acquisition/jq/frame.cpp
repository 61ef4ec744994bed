/*
 * Finds the VKJQ's lines in a byte stream and turns one into two scaled values, battery, gain
 * range and mark. JqFramer keeps a sliding window of the last fifteen characters, so it can settle
 * on a line again after noise. DecodeJq serves live frames and records alike; only the offsets
 * differ.
 */
#include "acquisition/jq/frame.h"

#include <cmath>
#include <utility>

#include "acquisition/bytes.h"
#include "core/text.h"

namespace kuv {
namespace {

constexpr char kFrameEnd = '\r';
constexpr std::size_t kStatusAt = 1;
constexpr std::size_t kFieldWidth = 5;
constexpr std::size_t kFirstAt = 2;
constexpr std::size_t kSecondAt = 7;
constexpr std::size_t kBatteryAt = 12;
constexpr std::size_t kBatteryWidth = 3;

// Statuses up to 17 are the low gain: the high one adds 16 to a range code of 2 or more.
constexpr int kFirstHighStatus = 18;
constexpr int kHighGainOffset = 16;
constexpr double kLowGainFactor = 0.75;
constexpr double kHighGainFactor = 0.1875;
constexpr double kRangeFactor = 20;
constexpr double kLargeCoilFactor = 1.117;

bool IsLetter(char lead) { return lead == 'T' || lead == 'M'; }

// Noise can spell "nan" or "9e99".
float FieldAt(std::string_view frame, std::size_t at) {
  const float value = ParseFloat(Slice(frame, at, kFieldWidth));
  return std::isfinite(value) ? value : 0;
}

}  // namespace

std::optional<std::string> JqFramer::Push(std::uint8_t byte) {
  const bool full = window_.size() == kJqFrameLength;
  // A CR as status byte passes here: just after a frame the window holds only the letter, so it
  // isn't full and the CR is kept as data.
  const bool endsLine = full && byte == kFrameEnd;
  if (endsLine && IsLetter(window_.front())) return std::exchange(window_, {});
  if (full) window_.erase(0, 1);
  window_ += static_cast<char>(byte);
  return endsLine ? std::optional(std::string()) : std::nullopt;
}

JqValues DecodeJq(std::string_view frame, const NullOffsets& offsets, SensorSize sensorSize) {
  JqValues values = {.marked = frame.at(0) != 'T'};
  float first = FieldAt(frame, kFirstAt);
  float second = FieldAt(frame, kSecondAt);
  // Swapped before scaling, so the factors and offsets below apply to the new order.
  if (sensorSize == SensorSize::HAND_HELD) std::swap(first, second);
  values.battery = ParseInt(Slice(frame, kBatteryAt, kBatteryWidth));

  int status = ByteAt(frame, kStatusAt);
  const bool high = status >= kFirstHighStatus;
  values.gain = high ? 'H' : 'L';
  if (high) status -= kHighGainOffset;
  const double factor = high ? kHighGainFactor : kLowGainFactor;
  first = static_cast<float>(first * factor);
  second = static_cast<float>(second * factor);

  // With status 8, a first field of 100 becomes 100 * 0.75 * 20 = 1500, or 1675.5 for ONE_BY_ONE;
  // status 24 is 8 with the high gain.
  if (status == 4 || status == 8) first = static_cast<float>(first * kRangeFactor);
  if (status == 4 || status == 12) second = static_cast<float>(second * kRangeFactor);
  if (sensorSize == SensorSize::ONE_BY_ONE) first = static_cast<float>(first * kLargeCoilFactor);
  values.first = first - offsets[0];
  values.second = second - offsets[1];
  return values;
}

}  // namespace kuv

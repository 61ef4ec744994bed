#include "positioning/angles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/text.h"

namespace kuv {
namespace {

constexpr double kFullTurn = 360;  // no angle that is written is larger
constexpr int kMostDecimals = 9;   // finer than any receiver, and within 64 bits at a full turn
constexpr int kSecondsDecimals = 4;

struct AngleParts {
  std::int64_t degrees = 0;
  int minutes = 0;
  int seconds = 0;            // 0 where the minutes are the last part
  std::int64_t fraction = 0;  // the decimals of the last part, as a whole number
};

std::int64_t TenTo(int power) {
  std::int64_t value = 1;
  for (int i = 0; i < power; ++i) value *= 10;
  return value;
}

// The one rounding: to a whole number of the last decimal, from which each part is taken in turn.
AngleParts Split(double degrees, bool withSeconds, int decimals) {
  constexpr int kSixty = 60;  // minutes to a degree, and seconds to a minute
  const std::int64_t scale = TenTo(decimals);
  const double size = std::isfinite(degrees) ? std::min(std::abs(degrees), kFullTurn) : 0;
  std::int64_t units = std::llround(size * (withSeconds ? kSixty * kSixty : kSixty) * static_cast<double>(scale));
  AngleParts parts;
  parts.fraction = units % scale;
  units /= scale;
  if (withSeconds) {
    parts.seconds = static_cast<int>(units % kSixty);
    units /= kSixty;
  }
  parts.minutes = static_cast<int>(units % kSixty);
  parts.degrees = units / kSixty;
  return parts;
}

std::string Decimals(std::int64_t fraction, int decimals) {
  return decimals == 0 ? "" : Format(".%0*lld", decimals, static_cast<long long>(fraction));
}

}  // namespace

std::string DegreesMinutesSecondsText(double degrees) {
  const AngleParts parts = Split(degrees, true, kSecondsDecimals);
  return Format("%02lld\u00B0%02d'%02d", static_cast<long long>(parts.degrees), parts.minutes, parts.seconds) +
         Decimals(parts.fraction, kSecondsDecimals);
}

std::string DegreesMinutesField(double degrees, int degreeDigits, int decimals) {
  decimals = std::clamp(decimals, 0, kMostDecimals);
  const AngleParts parts = Split(degrees, false, decimals);
  return Format("%0*lld%02d", degreeDigits, static_cast<long long>(parts.degrees), parts.minutes) +
         Decimals(parts.fraction, decimals);
}

}  // namespace kuv

/*
 * Formats by vsnprintf and parses by from_chars, whose failures become plain results instead of
 * errors: 0 where no number stands, infinity or nine digits where one is too large. ParseReading
 * builds on ParseFloat, and that on ParseDouble.
 */
#include "core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>

#include "core/numbers.h"

namespace kuv {
namespace {

// from_chars takes neither blanks nor a plus sign.
std::string_view NumberAtStart(std::string_view text) {
  // For blanks alone the position is npos, which Slice turns into an empty text.
  text = Slice(text, text.find_first_not_of(" \t"));
  // The plus stays before a minus, so that "+-5" gives 0 and not -5.
  return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

}  // namespace

std::string Format(const char* format, ...) {
  std::string text(64, '\0');
  for (bool complete = false; !complete;) {
    std::va_list arguments;
    va_start(arguments, format);
    // At most two passes: a result of 100 characters overflows the first 64, and the resize makes
    // room for the second. The arguments are started anew for each. A format error counts as
    // length 0 and gives an empty text.
    const int needed = std::max(std::vsnprintf(text.data(), text.size() + 1, format, arguments), 0);
    va_end(arguments);
    complete = needed <= std::ssize(text);
    text.resize(needed);
  }
  return text;
}

double ParseDouble(std::string_view text) {
  text = NumberAtStart(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // On text without a number from_chars leaves the value at 0.
  if (error != std::errc::result_out_of_range) return value;
  const std::string_view number(text.data(), end);
  // Out of range means too large or too small, and the exponent tells which: "1e-999" gives 0,
  // "-1e999" minus infinity.
  if (Contains(number, "e-") || Contains(number, "E-")) return 0;
  return (text.starts_with('-') ? -1 : 1) * std::numeric_limits<double>::infinity();
}

float ParseFloat(std::string_view text) { return ToFloat(ParseDouble(text)); }

float ParseReading(std::string_view text) {
  const float value = ParseFloat(text);
  return std::isnan(value) ? 0 : value;
}

int ParseInt(std::string_view text) {
  constexpr int kLargest = 999'999'999;
  text = NumberAtStart(text);
  int value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
    return text.starts_with('-') ? -kLargest : kLargest;
  // 1234567890 fits an int but still becomes 999999999.
  return std::clamp(value, -kLargest, kLargest);
}

std::string_view Slice(std::string_view text, std::size_t first, std::size_t count) {
  return text.substr(std::min(first, text.size()), count);
}

std::string Padded(std::string_view text, std::size_t width) {
  std::string padded(text);
  padded.resize(width, ' ');
  return padded;
}

std::string ToAscii(std::string_view text) {
  std::string ascii;
  bool inSequence = false;
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    // The bytes that continue a character are dropped, so a two-byte letter gives one '?'. A stray
    // one outside a sequence gets its own.
    if (inSequence && (byte & 0xC0U) == 0x80U) continue;
    inSequence = byte >= 0xC0U;
    ascii += byte >= ' ' && byte <= '~' ? character : '?';
  }
  return ascii;
}

}  // namespace kuv

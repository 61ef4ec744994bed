// Numbers to text and back, always with a decimal point.
#pragma once

#include <string>
#include <string_view>

namespace kuv {

[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

// The decimal number at the start of the text, after any blanks; 0 when there is none.
// The result may be infinite or not a number.
double ParseDouble(std::string_view text);
float ParseFloat(std::string_view text);
// The same, but 0 for a "nan" that an instrument's garbled field spells out, as for any other text.
float ParseReading(std::string_view text);

// The same for a whole number. Saturates at nine digits, which leaves room for small sums.
int ParseInt(std::string_view text);

// `count` characters from `first` on, or as many of them as there are.
std::string_view Slice(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);

// Cut, or filled with spaces, to exactly `width` characters.
std::string Padded(std::string_view text, std::size_t width);

// UTF-8 from the user interface as it goes into files and ports: '?' for each character outside printable ASCII.
std::string ToAscii(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace kuv

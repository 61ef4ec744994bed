// Picking fields out of one line of text. Fields count from 1, and the results point into the line.
#pragma once

#include <optional>
#include <string_view>

namespace kuv {

// Every field counts, an empty one too. The last field runs to the end of the text, checksum and all.
std::optional<std::string_view> GetDelimitedField(std::string_view text, int number, char delimiter);

// Only fields with a digit, sign or point count, and each begins at the first of these:  "x9" gives "9".
std::optional<std::string_view> GetNumericField(std::string_view text, int number, char delimiter);

}  // namespace kuv

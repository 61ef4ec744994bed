/*
 * Both functions walk the line from its start, cutting off fields until the wanted one is in
 * front, and copy nothing.
 */
#include "core/text_fields.h"

#include <algorithm>

#include "core/text.h"

namespace kuv {
namespace {

bool BeginsNumber(char character) {
  return (character >= '0' && character <= '9') || character == '+' || character == '-' || character == '.';
}

}  // namespace

std::optional<std::string_view> GetDelimitedField(std::string_view text, int number, char delimiter) {
  for (int field = 1; field < number; ++field) {
    const std::size_t end = text.find(delimiter);
    if (end == std::string_view::npos) return std::nullopt;
    // Steps over one delimiter, so in "a,,b" field 2 is empty.
    text.remove_prefix(end + 1);
  }
  return text.substr(0, text.find(delimiter));
}

std::optional<std::string_view> GetNumericField(std::string_view text, int number, char delimiter) {
  for (int count = 1;; ++count) {
    // Skips delimiters as well as letters: in ",x9,5" field 1 is "9" and field 2 is "5".
    text = {std::find_if(text.begin(), text.end(), BeginsNumber), text.end()};
    if (text.empty()) return std::nullopt;
    const std::string_view field = text.substr(0, text.find(delimiter));
    if (count == number) return field;
    // After the last field this lies past the end, which Slice allows, and the next round returns
    // nothing.
    text = Slice(text, field.size() + 1);
  }
}

}  // namespace kuv

/*
 * Finds fields by number or by label, turns them into angles, lengths and times, and compares
 * checksums. Coordinates are looked up through the table, or after their labels in a block, and go
 * through Degrees or Length; one that is missing or out of range there empties the whole position,
 * so that half a position never comes out.
 */
#include "positioning/sentence.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/text.h"
#include "core/text_fields.h"

namespace kuv {
namespace {

using enum GpsFieldKind;
using Field = std::optional<std::string_view>;

// The cut at '*' keeps the checksum out of the last field; without a '*' the whole sentence is
// searched.
Field NumberedField(std::string_view sentence, int number) {
  return GetDelimitedField(sentence.substr(0, sentence.find('*')), number, ',');
}

std::optional<int> NumberOf(const GpsSentenceTable& table, GpsFieldKind kind) {
  for (int entry = 0; entry < table.fieldCount; ++entry)
    if (table.fieldKinds[entry] == kind) return table.fieldNumbers[entry];
  return std::nullopt;
}

bool IsBlank(Field field) { return !field || field->find_first_not_of(' ') == std::string_view::npos; }

bool HasDigit(std::string_view text) { return text.find_first_of("0123456789") != std::string_view::npos; }

// `letters` are those of the positive and the negative hemisphere.
std::optional<double> Degrees(Field angle, std::size_t degreeDigits, double limit, Field hemisphere,
                              std::string_view letters) {
  constexpr std::size_t kMinutesWidth = 8;
  // The hemisphere must not be blank, because its first letter is read below. Only that letter
  // counts, and it has to be one of the pair.
  if (!HoldsNumber(angle) || IsBlank(hemisphere) || !Contains(letters, hemisphere->substr(0, 1))) return std::nullopt;
  // Degrees and minutes stand together: 4807.038 with 2 degree digits is 48 + 7.038 / 60 =
  // 48.1173.
  const double degrees =
      ParseDouble(Slice(*angle, 0, degreeDigits)) + ParseDouble(Slice(*angle, degreeDigits, kMinutesWidth)) / 60;
  // Negated so that a NaN, for which each comparison is false, is turned down too.
  if (!(std::abs(degrees) <= limit)) return std::nullopt;
  return hemisphere->front() == letters.front() ? degrees : -degrees;
}

std::optional<double> Length(Field field) {
  constexpr double kFarthest = 1e10;  // beyond any false origin, in feet too
  if (!HoldsNumber(field)) return std::nullopt;
  const double length = ParseDouble(*field);
  // A NaN fails this comparison as well and counts as missing.
  return std::abs(length) < kFarthest ? std::optional(length) : std::nullopt;
}

std::optional<GroundPoint> GridPoint(Field eastingField, Field northingField) {
  const std::optional<double> easting = Length(eastingField);
  const std::optional<double> northing = Length(northingField);
  if (!easting || !northing) return std::nullopt;
  return GroundPoint{*easting, *northing};
}

// The first occurrence of the label counts. A label with nothing after it gives a field without a
// digit, which Length turns down.
Field LabelledField(std::string_view block, std::string_view label) {
  const std::size_t at = block.find(label);
  return at == std::string_view::npos ? Field() : GetDelimitedField(block.substr(at + label.size()), 1, ',');
}

}  // namespace

bool HoldsNumber(Field field) { return field && HasDigit(*field); }

unsigned ChecksumOf(std::string_view sentence) {
  unsigned sum = 0;
  for (const char character : Slice(sentence.substr(0, sentence.find('*')), 1))
    sum ^= static_cast<unsigned char>(character);
  return sum;
}

bool HasGoodChecksum(std::string_view sentence) {
  if (!Contains(sentence, "*")) return false;
  const std::string_view digits = sentence.substr(sentence.rfind('*') + 1);
  unsigned expected = 0;
  // Reading stops at the first character that is no hexadecimal digit, so a CR after the digits is
  // ignored; no digit at all is an error and fails the line. After "*47" the expected sum is 0x47,
  // which is 71.
  return std::from_chars(digits.data(), digits.data() + digits.size(), expected, 16).ec == std::errc() &&
         expected == ChecksumOf(sentence);
}

Field FieldOf(std::string_view sentence, const GpsSentenceTable& table, GpsFieldKind kind) {
  const std::optional<int> number = NumberOf(table, kind);
  return number ? NumberedField(sentence, *number) : std::nullopt;
}

// The northing alone decides; GridPointOf still needs the easting too.
bool IsGridSentence(const GpsSentenceTable& table) { return NumberOf(table, NORTHING).has_value(); }

bool HasGarbledCoordinate(std::string_view sentence, const GpsSentenceTable& table) {
  return std::ranges::any_of(std::array{LATITUDE, LONGITUDE, NORTHING, EASTING}, [&](GpsFieldKind kind) {
    const Field field = FieldOf(sentence, table, kind);
    return !IsBlank(field) && !HoldsNumber(field);
  });
}

std::optional<Geodetic> GeodeticOf(std::string_view sentence, const GpsSentenceTable& table) {
  const auto field = [&](GpsFieldKind kind) { return FieldOf(sentence, table, kind); };
  const std::optional<double> latitude = Degrees(field(LATITUDE), 2, 90, field(NS), "NS");
  // Longitude has a third degree digit: 01131.000 is 11 + 31 / 60, about 11.5167.
  const std::optional<double> longitude = Degrees(field(LONGITUDE), 3, 180, field(EW), "EW");
  if (!latitude || !longitude) return std::nullopt;
  return Geodetic{*latitude, *longitude};
}

std::optional<GroundPoint> GridPointOf(std::string_view sentence, const GpsSentenceTable& table) {
  return GridPoint(FieldOf(sentence, table, EASTING), FieldOf(sentence, table, NORTHING));
}

char GridUnitLetterOf(std::string_view sentence) {
  // Counted from 1, with the identifier as the first field: in
  // $GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M it is the last M.
  constexpr int kUnitField = 11;
  const Field unit = NumberedField(sentence, kUnitField);
  return IsBlank(unit) ? ' ' : unit->front();
}

double SecondOfDayOf(std::string_view sentence, const GpsSentenceTable& table) {
  const std::string_view hhmmss = NumberedField(sentence, table.timeField).value_or("");
  // Seconds that a garbled field spells out as nan or inf are no seconds, as any other text is.
  const double seconds = ParseDouble(Slice(hhmmss, 4));
  // 123519 gives 12 * 3600 + 35 * 60 + 19 = 45319.
  return ParseInt(Slice(hhmmss, 0, 2)) * 3600 + ParseInt(Slice(hhmmss, 2, 2)) * 60 +
         (std::isfinite(seconds) ? seconds : 0);
}

// The block may still be growing: RtsBlockFramer asks at each line end until both values are
// there.
std::optional<GroundPoint> GridPointOfBlock(std::string_view block) {
  return GridPoint(LabelledField(block, kEastingLabel), LabelledField(block, kNorthingLabel));
}

}  // namespace kuv

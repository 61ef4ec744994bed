/*
 * Turns one position sentence into a GpsReport, guided by the table of its input type, which names
 * the kind of each field. DecodeGpsPosition reads the fields and takes the position either from
 * grid coordinates or by projecting latitude and longitude, in metres both ways. WorkingPositionOf
 * then converts that to the working unit and has to be given the same input type. The functions
 * keep no state between sentences.
 */
#include "positioning/gps_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "core/text.h"
#include "core/text_fields.h"
#include "positioning/angles.h"
#include "positioning/sentence.h"

namespace kuv {
namespace {

using enum GpsFieldKind;
using Field = std::optional<std::string_view>;

constexpr int kFewestSatellites = 3;  // for a fix in two dimensions

bool HasField(const GpsSentenceTable& table, GpsFieldKind kind) {
  // Entries past fieldCount do not belong to the table and must not match. This asks what the
  // table names, not what a line holds: the field may still be missing or empty.
  const auto kinds = std::span(table.fieldKinds).first(table.fieldCount);
  return std::ranges::find(kinds, kind) != kinds.end();
}

// A DOP that is no number, or none that can be shown, is as unknown as an empty one.
std::optional<float> DopOf(Field field) {
  if (!HoldsNumber(field)) return std::nullopt;
  // The sign is dropped, so -1.5 counts as 1.5.
  const float dop = std::abs(ParseFloat(*field));
  return std::isfinite(dop) ? std::optional(dop) : std::nullopt;
}

bool IsGga(GpsInputType type) { return type == GpsInputType::GGA_GSA || type == GpsInputType::GGA; }

// The mode of a POS sentence is 0 for an autonomous fix, where every other sentence says 1.
int QualityShift(GpsInputType type) { return type == GpsInputType::POS ? 1 : 0; }

// Only a field that the line lacks leaves the label blank; an empty one is a quality unknown.
std::string_view QualityLabelOf(Field field, int shift, std::optional<int> satellites) {
  if (!field) return {};
  // With fewer than three satellites the label is "NO FIX", whatever quality the sentence claims.
  if (satellites && *satellites < kFewestSatellites) return FixQualityLabel(0);
  const char digit = field->empty() ? '\0' : field->front();
  // Only the first character counts. A '4' gives "RTK4"; in a POS sentence '0' becomes 0 + 1 and
  // gives "AGPS", while '9' becomes 10, which is past the labels and gives "UNKW". An empty field
  // is passed on as -1 for the same answer.
  return digit >= '0' && digit <= '9' ? FixQualityLabel(digit - '0' + shift) : FixQualityLabel(-1);
}

std::optional<UtmPosition> GridPositionOf(std::string_view sentence, const GpsSentenceTable& table,
                                          const GpsDecoding& decoding) {
  const std::optional<GroundPoint> sent = GridPointOf(sentence, table);
  if (!sent) return std::nullopt;
  // Feet are expected only in an RTS pGGA sentence whose unit letter is F. Every other grid
  // position is taken to be in metres as it stands.
  if (decoding.type != GpsInputType::RTS_PGGA || GridUnitLetterOf(sentence) != 'F') return UtmPosition{*sent};
  const LengthUnit feet = decoding.rtsPggaUnits == 1 ? LengthUnit::US_FEET : LengthUnit::FEET;
  return UtmPosition{ToMeters(*sent, feet)};
}

std::optional<UtmPosition> PositionOf(std::string_view sentence, const GpsSentenceTable& table,
                                      const GpsDecoding& decoding) {
  if (IsGridSentence(table)) return GridPositionOf(sentence, table, decoding);
  const std::optional<Geodetic> place = GeodeticOf(sentence, table);
  return place ? std::optional(GeodeticToUtm(*place)) : std::nullopt;
}

// With every decimal of the minutes, so that the seconds are rounded only once.
std::string AngleText(std::string_view field, std::size_t degreeDigits) {
  constexpr double kMinutesPerDegree = 60;
  // The field 4807.038 with two degree digits is 48 + 7.038 / 60 = 48.1173 degrees. A longitude
  // has three, so 01131.000 is 11 + 31 / 60 = 11.516667.
  return DegreesMinutesSecondsText(ParseInt(Slice(field, 0, degreeDigits)) +
                                   ParseDouble(Slice(field, degreeDigits)) / kMinutesPerDegree);
}

}  // namespace

GpsReport DecodeGpsPosition(std::string_view sentence, const GpsDecoding& decoding) {
  constexpr int kFakeSatellites = 7;
  const std::optional<GpsSentenceTable> table = SentenceTableOf(decoding.type);
  // An input type without a table gives an empty report, which is not usable.
  if (!table) return {};
  const auto field = [&](GpsFieldKind kind) { return FieldOf(sentence, *table, kind); };
  const auto has = [&](GpsFieldKind kind) { return HasField(*table, kind); };

  GpsReport report;
  // The made-up count replaces the sentence's only where the table has such a field. Being 7, it
  // also passes the satellite test for a usable fix below.
  if (has(SATELLITES))
    report.satellites = decoding.fakeSatellites ? kFakeSatellites : ParseInt(field(SATELLITES).value_or(""));
  if (has(QUALITY)) {
    const Field quality = field(QUALITY);
    const int shift = QualityShift(decoding.type);
    report.quality = ParseInt(quality.value_or("")) + shift;
    report.qualityLabel = QualityLabelOf(quality, shift, report.satellites);
  }
  // When more than one of them holds a number, the last in this order wins. An empty field does
  // not undo an earlier number, and hasDop stays true, which tells an empty DOP from a sentence
  // that has no such field.
  for (const GpsFieldKind kind : {PDOP, HDOP, DOP}) {
    report.hasDop = report.hasDop || has(kind);
    if (const std::optional<float> dop = DopOf(field(kind))) report.dop = dop;
  }
  report.position = PositionOf(sentence, *table, decoding);
  report.secondOfDay = SecondOfDayOf(sentence, *table);
  // A table without a satellite field must not make every fix unusable, so a count that is not
  // known passes as just enough. A quality that is not known does not equal 0 and passes too.
  report.usable = report.position && report.satellites.value_or(kFewestSatellites) >= kFewestSatellites &&
                  !(IsGga(decoding.type) && report.quality == 0);
  return report;
}

GroundPoint WorkingPositionOf(const UtmPosition& position, GpsInputType type, LengthUnit unit) {
  const std::optional<GpsSentenceTable> table = SentenceTableOf(type);
  if (table && IsGridSentence(*table)) return Scaled(position.meters, UnitOf(unit).perMeter);
  return FromMeters(position.meters, unit);
}

std::string_view FixQualityLabel(int quality) {
  constexpr std::array<std::string_view, 10> kLabels = {"NO FIX", "AGPS", "DGPS", "RTK3", "RTK4",
                                                        "RTK5",   "RTK6", "RTK7", "RTK8", "RTK9"};
  // The range is tested before the access, because callers pass -1 and 10 here as well.
  return quality >= 0 && quality < std::ssize(kLabels) ? kLabels.at(quality) : "UNKW";
}

std::string LatitudeText(std::string_view field) { return AngleText(field, 2); }
std::string LongitudeText(std::string_view field) { return AngleText(field, 3); }

std::optional<float> DopOfGsa(std::string_view sentence) {
  // In a GSA line the name, the mode, the fix type and twelve satellites come before the PDOP,
  // which makes it the 16th field counted from 1.
  constexpr int kPdopField = 16;
  // The checksum is cut off first, so that it cannot become part of a field. Without a '*' the
  // whole line is kept.
  return DopOf(GetDelimitedField(sentence.substr(0, sentence.find('*')), kPdopField, ','));
}

}  // namespace kuv

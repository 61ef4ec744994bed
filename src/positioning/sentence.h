// What receivers and total stations say, whether it comes from the port or from a data file:
//
//   $GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47
//   >37=5432109.87,38=412345.67
//
// A coordinate that is empty, that is no number, or that no place on earth has, counts as missing. It is never
// taken for 0.
#pragma once

#include <optional>
#include <string_view>

#include "core/gps_sentence_table.h"
#include "positioning/utm.h"

namespace kuv {

// The XOR of all between the first character and the first '*'.
unsigned ChecksumOf(std::string_view sentence);

// Whether the checksum is the hexadecimal number after the last '*'.
bool HasGoodChecksum(std::string_view sentence);

// Without the checksum. Nothing when the table has no such field, or the sentence ends before it.
std::optional<std::string_view> FieldOf(std::string_view sentence, const GpsSentenceTable& table, GpsFieldKind kind);

// Whether a field holds a number: one without a digit does not, whatever else it holds.
bool HoldsNumber(std::optional<std::string_view> field);

// Whether a latitude, longitude, northing or easting holds something, but no number, like a station's "ERR".
// A receiver without a fix leaves them empty instead; such a line is rejected like one that fails its checksum.
bool HasGarbledCoordinate(std::string_view sentence, const GpsSentenceTable& table);

// Whether the position is a northing and an easting, or else a latitude and a longitude.
bool IsGridSentence(const GpsSentenceTable& table);

// Minutes count to five decimals, which is 2 cm.
std::optional<Geodetic> GeodeticOf(std::string_view sentence, const GpsSentenceTable& table);

// In the sender's unit.
std::optional<GroundPoint> GridPointOf(std::string_view sentence, const GpsSentenceTable& table);

// The first letter of the field in which a total station's GGA names that unit: 'M' or 'F', or else a blank.
char GridUnitLetterOf(std::string_view sentence);

// 0 for a sentence without a time.
double SecondOfDayOf(std::string_view sentence, const GpsSentenceTable& table);

// The labels of a total station's block. Each value ends at a comma; one that is not a number gives no position.
inline constexpr std::string_view kNorthingLabel = "37=";
inline constexpr std::string_view kEastingLabel = "38=";

// In the station's unit.
std::optional<GroundPoint> GridPointOfBlock(std::string_view block);

}  // namespace kuv

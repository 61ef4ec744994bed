// The positions in a survey data file, of this system or of the kinds that it knows, for the map to show
// beneath the track. Only bytes come in, and positions in the working unit go out.
//
// A file is recognised by a mark in its first 8 bytes, and read as records of the length of its first line:
//
//   KUVQZW  W327GPS00002  3   \n      this system: a 27-byte record, the mark "KUV"
//   H ...                            G  -0.50   1.20 3 0 1   \n   antenna offsets, and the GPS setup
//   @$GNGGA,130431.00,4806.00  #0000,N,00900.0000000,E,4,12  ...  !000001p ...
//
// A GPS line or a total station's block is rebuilt from its '@' and '#' records and judged at its '!'. The 'G'
// record says which sentence holds the position and in which unit; a file without one, with a type that its kind
// does not have, or with a total station's unit that it does not know, gives no position at all. Whatever else is
// damaged costs only the sentence that it is in: a rejected or cut-off line, a sentence too long for any receiver, a
// wrong checksum, an empty or impossible coordinate. A record cut short at the end of the file is left out.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "positioning/ground.h"
#include "positioning/sensor_offset.h"

namespace kuv {

enum class ExternalFileKind { UNSUPPORTED = -1, VK, WP, KUV, YV };

// The first line, with its line feed, is one record long.
inline constexpr int kLongestExternalRecord = 36;

// Enough of the file's beginning to tell what it is.
inline constexpr std::size_t kExternalHeadLength = 3 * kLongestExternalRecord;

struct SurveyFileHead {
  ExternalFileKind kind = ExternalFileKind::UNSUPPORTED;
  int recordLength = 0;

  // Of this system's files and kind YV: where the sensor was carried from the antenna, in the working unit.
  std::optional<SensorOffsets> offsets;
};

// A file that is shorter than 8 bytes, has no line feed in its first 36 or carries no mark is UNSUPPORTED.
SurveyFileHead IdentifySurveyFile(std::string_view head, LengthUnit working);

// Whole records, one after another, or nothing at the end.
using NextRecord = std::function<std::optional<std::string_view>()>;

// Those of a file in memory, for tests and SurveyFilePositions.
NextRecord RecordsIn(std::string_view bytes, int recordLength);

// How the positions of one file are read.
struct SurveyReading {
  int typeDigit = 0;  // as the 'G' record gives it: 0 to 9
  int unitDigit = 0;  // of the grid types 7 and 9; -1 where the file leaves it blank, any value for type 7
  GpsInputType type = GpsInputType::GGA;
  std::string_view identifier;  // which a position's sentence contains
  std::optional<SensorOffsets> offsets;
};

// From the file's records, from its first one on.
std::optional<SurveyReading> FindSurveyReading(const SurveyFileHead& head, const NextRecord& records);

// The sentences that begin with a position sentence's identifier: what a load may have to keep.
std::int64_t CountSurveyPositions(const SurveyReading& reading, const NextRecord& records);

// Calls `store` with the position of the first position sentence and of every everyN-th one after it, as long as
// it returns true. A sentence that cannot be decoded keeps its turn, and is left out. Of this system's files and
// of kind YV the sensor's place is given, which the first position cannot show yet.
void ForEachSurveyPosition(const SurveyReading& reading, int everyN, LengthUnit working, const NextRecord& records,
                           const std::function<bool(GroundPoint)>& store);

// Every position of a whole file in memory; none when its kind is not known. The loader reads a file from disk
// with the steps above; this runs the same steps on bytes alone, for the tests and fuzz targets.
std::vector<GroundPoint> SurveyFilePositions(std::string_view bytes, LengthUnit working);

}  // namespace kuv

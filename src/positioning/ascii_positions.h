// The points of a text file of coordinates, one to a line, for the map to show beneath the track. Only bytes come
// in, and positions in the working unit go out.
//
//   9.00125 48.10042             longitude and latitude, or easting and northing, in numbered columns
//   P17;412345.67;5432109.87     only columns that begin with a number count: this is columns 1 and 2
//
// A line ends at a line feed, and a CR before it is dropped; the last line needs neither. The first empty line
// ends the file. A line that is too long, a column that is too long or missing and a place that lies nowhere on
// earth cost only their line.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "positioning/ground.h"

namespace kuv {

enum class AsciiCoordinates { LAT_LON, UTM_METERS, UTM_FEET, UTM_US_FEET };

struct AsciiColumns {
  int north = 1;  // or latitude; of the numeric columns, counted from 0
  int east = 0;   // or longitude
  char delimiter = ' ';
  AsciiCoordinates coordinates = AsciiCoordinates::LAT_LON;
};

// Parts of a file, one after another, and then an empty one.
using NextBlock = std::function<std::string_view()>;

// Those of a file in memory, for tests and AsciiFilePositions.
NextBlock BlocksIn(std::string_view bytes, std::size_t blockSize);

// What a load may have to keep: the lines up to the first empty one, whether they hold a place or not.
std::int64_t CountAsciiLines(const NextBlock& blocks);

// Calls `store` with the place on the first line and on every everyN-th line after it, as long as it returns true.
void ForEachAsciiPosition(const AsciiColumns& columns, int everyN, LengthUnit working, const NextBlock& blocks,
                          const std::function<bool(GroundPoint)>& store);

std::optional<GroundPoint> AsciiPositionOf(std::string_view line, const AsciiColumns& columns, LengthUnit working);

// Every place in a whole file in memory. The loader reads a file from disk with the steps above; this runs the same
// steps on bytes alone, for the tests and fuzz targets.
std::vector<GroundPoint> AsciiFilePositions(std::string_view bytes, const AsciiColumns& columns, LengthUnit working);

}  // namespace kuv

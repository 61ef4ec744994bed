#include "positioning/ascii_positions.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/text.h"
#include "core/text_fields.h"
#include "positioning/utm.h"

namespace kuv {
namespace {

// No file of coordinates has lines or numbers anywhere near as long.
constexpr std::size_t kLongestLine = 255;
constexpr std::size_t kLongestColumn = 31;

using Line = std::optional<std::string_view>;  // nothing for a line that is too long

// Cuts blocks of text into lines. A line that runs on into the next block is carried over to it, up to the
// length that a line may have. A configuration file's lines (TextFileReader) follow other rules: there the last
// line counts only with its line feed, and a long line is cut, where here it is handed on as too long.
class LineSplitter {
 public:
  explicit LineSplitter(const std::function<bool(Line)>& visit) : visit_(visit) {}

  // False once the first empty line has come, or `visit` wants no more.
  bool Take(std::string_view block) {
    for (std::size_t lineFeed = block.find('\n'); lineFeed != std::string_view::npos; lineFeed = block.find('\n')) {
      Carry(block.substr(0, lineFeed));
      block.remove_prefix(lineFeed + 1);
      if (!EndLine()) return false;
    }
    Carry(block);
    return true;
  }

  // The last line needs no line feed.
  void Finish() {
    if (!carried_.empty() || tooLong_) EndLine();
  }

 private:
  // One more than the longest line, for its CR.
  void Carry(std::string_view part) {
    tooLong_ = tooLong_ || carried_.size() + part.size() > kLongestLine + 1;
    if (!tooLong_) carried_.append(part);
  }

  bool EndLine() {
    std::string_view line = carried_;
    if (line.ends_with('\r')) line.remove_suffix(1);
    const bool tooLong = std::exchange(tooLong_, false) || line.size() > kLongestLine;
    const bool goOn = tooLong ? visit_(Line()) : !line.empty() && visit_(line);
    carried_.clear();
    return goOn;
  }

  const std::function<bool(Line)>& visit_;
  std::string carried_;
  bool tooLong_ = false;
};

// Calls visit(line) for each line, as long as it returns true, and up to the first empty one.
void ForEachLine(const NextBlock& blocks, const std::function<bool(Line)>& visit) {
  LineSplitter lines(visit);
  for (std::string_view block = blocks(); !block.empty(); block = blocks())
    if (!lines.Take(block)) return;
  lines.Finish();
}

std::optional<GroundPoint> FromGeodetic(double latitude, double longitude, LengthUnit working) {
  if (!(std::abs(latitude) <= 90 && std::abs(longitude) <= 180)) return std::nullopt;
  return FromMeters(GeodeticToUtm({latitude, longitude}).meters, working);
}

// Lengths in the working unit stay exactly as they were written.
GroundPoint FromGrid(GroundPoint point, LengthUnit unit, LengthUnit working) {
  return unit == working ? point : FromMeters(ToMeters(point, unit), working);
}

}  // namespace

NextBlock BlocksIn(std::string_view bytes, std::size_t blockSize) {
  return [bytes, blockSize]() mutable {
    const std::string_view block = bytes.substr(0, blockSize);
    bytes.remove_prefix(block.size());
    return block;
  };
}

std::int64_t CountAsciiLines(const NextBlock& blocks) {
  std::int64_t count = 0;
  ForEachLine(blocks, [&count](Line) {
    ++count;
    return true;
  });
  return count;
}

void ForEachAsciiPosition(const AsciiColumns& columns, int everyN, LengthUnit working, const NextBlock& blocks,
                          const std::function<bool(GroundPoint)>& store) {
  int turn = everyN - 1;
  ForEachLine(blocks, [&](Line line) {
    if (++turn < everyN) return true;
    turn = 0;
    const std::optional<GroundPoint> place = line ? AsciiPositionOf(*line, columns, working) : std::nullopt;
    return !place || store(*place);
  });
}

std::optional<GroundPoint> AsciiPositionOf(std::string_view line, const AsciiColumns& columns, LengthUnit working) {
  const std::optional<std::string_view> north = GetNumericField(line, columns.north + 1, columns.delimiter);
  const std::optional<std::string_view> east = GetNumericField(line, columns.east + 1, columns.delimiter);
  if (!north || !east || north->size() > kLongestColumn || east->size() > kLongestColumn) return std::nullopt;
  const GroundPoint read = {ParseDouble(*east), ParseDouble(*north)};
  std::optional<GroundPoint> place;
  switch (columns.coordinates) {
    case AsciiCoordinates::LAT_LON: place = FromGeodetic(read.northing, read.easting, working); break;
    case AsciiCoordinates::UTM_METERS: place = FromGrid(read, LengthUnit::METERS, working); break;
    case AsciiCoordinates::UTM_FEET: place = FromGrid(read, LengthUnit::FEET, working); break;
    case AsciiCoordinates::UTM_US_FEET: place = FromGrid(read, LengthUnit::US_FEET, working); break;
  }
  return place && IsFinite(*place) ? place : std::nullopt;
}

std::vector<GroundPoint> AsciiFilePositions(std::string_view bytes, const AsciiColumns& columns, LengthUnit working) {
  constexpr std::size_t kBlockSize = 4096;
  std::vector<GroundPoint> positions;
  ForEachAsciiPosition(columns, 1, working, BlocksIn(bytes, kBlockSize), [&positions](GroundPoint place) {
    positions.push_back(place);
    return true;
  });
  return positions;
}

}  // namespace kuv

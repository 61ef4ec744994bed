#include "positioning/survey_positions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "core/text.h"
#include "datafile/records.h"
#include "positioning/gps_report.h"
#include "positioning/rts_block.h"
#include "positioning/sentence.h"

namespace kuv {
namespace {

using enum ExternalFileKind;

constexpr std::size_t kMarkLength = 8;

// Of the longest item that this system records, a total station's block; no receiver's line comes near it.
constexpr std::size_t kLongestSentence = RtsBlockFramer::kLongestBlock;

constexpr int kBlank = -1;

struct KindOfFile {
  ExternalFileKind kind;
  std::array<std::string_view, 2> marks;
  bool hasGpsHeader;   // without one, a file holds GGA sentences
  std::size_t typeAt;  // in the 'G' record
  std::size_t unitAt;
  int lastTypeDigit;
  bool totalStation;  // has the type digit 9 too
};

// In the order in which the marks are looked for.
constexpr std::array<KindOfFile, 4> kKinds = {{
    {VK, {"VK", "QAX"}, false, 0, 0, 0, false},
    {WP, {"WP"}, true, 17, 19, 9, true},
    {KUV, {"KUV"}, true, 19, 17, 7, true},
    {YV, {"YV"}, true, 19, 17, 7, false},
}};

const KindOfFile& KindOf(ExternalFileKind kind) { return kKinds.at(Index(kind)); }

// As text, which ends at a zero byte.
ExternalFileKind KindOfMark(std::string_view first) {
  first = first.substr(0, std::min(first.find('\0'), kMarkLength));
  for (const KindOfFile& kind : kKinds)
    for (const std::string_view mark : kind.marks)
      if (!mark.empty() && Contains(first, mark)) return kind.kind;
  return UNSUPPORTED;
}

float OffsetIn(std::string_view field) {
  const float offset = ParseFloat(field);
  return std::isfinite(offset) ? offset : 0;
}

// The offsets stand in the third record, in the working unit of the run that recorded the file. Only this
// system's files say what that was.
SensorOffsets OffsetsOf(ExternalFileKind kind, std::string_view head, int recordLength, LengthUnit working) {
  constexpr std::size_t kOffsetWidth = 7;
  const std::string_view third = Slice(head, 2 * static_cast<std::size_t>(recordLength), recordLength - 1);
  SensorOffsets offsets = {OffsetIn(Slice(third, 1, kOffsetWidth)),
                           OffsetIn(Slice(third, 1 + kOffsetWidth, kOffsetWidth))};
  const char unit = Slice(head, kUnitOfRunAt, 1).empty() ? ' ' : head[kUnitOfRunAt];
  if (kind == KUV && unit >= '0' && unit <= '2') {
    const double factor = UnitOf(LengthUnit{unit - '0'}).meters / UnitOf(working).meters;
    offsets = {ToFloat(offsets.cross * factor), ToFloat(offsets.along * factor)};
  }
  return offsets;
}

// As the 'G' record holds a digit. Kind YV knows no blank.
int DigitAt(std::string_view record, std::size_t at, ExternalFileKind kind) {
  const char digit = Slice(record, at, 1).empty() ? '\0' : record[at];
  if (digit == ' ' && kind != YV) return kBlank;
  return digit - '0';
}

// A grid GGA's feet are US survey feet for 1, international ones for 0 or a blank.
bool NamesFeet(int unitDigit) { return unitDigit >= kBlank && unitDigit <= 1; }

// A total station's values are in the unit that its digit names. A grid GGA's feet of another digit are taken
// as they stand.
bool IsListedUnit(int typeDigit, int unitDigit) {
  return typeDigit != kTotalStationDigit || (unitDigit >= 0 && unitDigit <= 2);
}

std::optional<SurveyReading> ReadingOf(const SurveyFileHead& head, int typeDigit, int unitDigit) {
  const KindOfFile& kind = KindOf(head.kind);
  const bool listed =
      (typeDigit >= 0 && typeDigit <= kind.lastTypeDigit) || (typeDigit == kTotalStationDigit && kind.totalStation);
  if (!listed || !IsListedUnit(typeDigit, unitDigit)) return std::nullopt;
  const GpsInputType type = kGpsTypeOfDigit.at(typeDigit);
  const std::string_view identifier = type == GpsInputType::RTS_TRIMBLE ? ">" : SentenceTableOf(type)->sentenceId;
  return SurveyReading{typeDigit, unitDigit, type, identifier, head.offsets};
}

// Rebuilds the texts of GPS lines and of total-station blocks from their records.
class ItemAssembler {
 public:
  // The text of the item that this record ends, without the blanks that filled its last record.
  std::optional<std::string_view> Take(std::string_view record) {
    if (record.empty()) return std::nullopt;
    const std::string_view text = TextOf(record);
    switch (record.front()) {
      case REC_GPS_START:
        open_ = true;
        text_.assign(text);
        break;
      case REC_GPS_CONTINUATION:
        if (open_) text_.append(text);
        break;
      case REC_GPS_BAD_START:
      case REC_GPS_BAD_CONTINUATION: open_ = false; break;
      case REC_GPS_TRAILER:
        if (std::exchange(open_, false)) return std::string_view(text_).substr(0, text_.find_last_not_of(' ') + 1);
        break;
      default: break;
    }
    // No receiver or station sends so much: this is no sentence.
    if (text_.size() > kLongestSentence) open_ = false;
    return std::nullopt;
  }

 private:
  bool open_ = false;
  std::string text_;
};

// A total station's block has no checksum, and a grid GGA needs none, as it is live.
bool IsPositionSentence(std::string_view sentence, const SurveyReading& reading) {
  if (!Contains(sentence, reading.identifier)) return false;
  return reading.typeDigit == kTotalStationDigit || reading.typeDigit == kGridGgaDigit || HasGoodChecksum(sentence);
}

// As the live position handlers convert them.
std::optional<GroundPoint> AntennaOf(std::string_view sentence, const SurveyReading& reading, LengthUnit working) {
  if (reading.typeDigit == kTotalStationDigit) {
    const std::optional<GroundPoint> block = GridPointOfBlock(sentence);
    if (!block) return std::nullopt;
    return FromMeters(ToMeters(*block, LengthUnit{reading.unitDigit}), working);
  }
  if (reading.typeDigit == kGridGgaDigit && !NamesFeet(reading.unitDigit) && GridUnitLetterOf(sentence) == 'F')
    return GridPointOf(sentence, *SentenceTableOf(reading.type));
  const GpsDecoding decoding = {.type = reading.type, .rtsPggaUnits = reading.unitDigit == 1 ? 1 : 0};
  const std::optional<UtmPosition> position = DecodeGpsPosition(sentence, decoding).position;
  if (!position) return std::nullopt;
  return WorkingPositionOf(*position, reading.type, working);
}

// The sensor follows the antenna by the file's offsets, along a path of the load's own. A towed sensor is given
// only once the path reaches back as far as it.
class SensorOfFile {
 public:
  explicit SensorOfFile(const std::optional<SensorOffsets>& offsets) : offsets_(offsets) {}

  std::optional<GroundPoint> Place(GroundPoint antenna) {
    if (!offsets_) return antenna;
    const std::optional<GroundPoint> previous = std::exchange(previous_, antenna);
    const std::optional<GroundPoint> sensor = PlaceSensor(history_, *offsets_, previous.value_or(antenna), antenna);
    if (!previous) return std::nullopt;
    covered_ = covered_ || offsets_->Mode() != OffsetMode::BEHIND || history_.Length() >= offsets_->along;
    return covered_ ? sensor : std::nullopt;
  }

 private:
  std::optional<SensorOffsets> offsets_;
  PathHistory history_;
  std::optional<GroundPoint> previous_;
  bool covered_ = false;
};

}  // namespace

SurveyFileHead IdentifySurveyFile(std::string_view head, LengthUnit working) {
  const std::size_t lineFeed = head.substr(0, kLongestExternalRecord).find('\n');
  if (lineFeed == std::string_view::npos || head.size() < kMarkLength) return {};
  SurveyFileHead identified = {KindOfMark(head), static_cast<int>(lineFeed + 1), std::nullopt};
  if (identified.kind == UNSUPPORTED) return {};
  if (identified.kind == KUV || identified.kind == YV)
    identified.offsets = OffsetsOf(identified.kind, head, identified.recordLength, working);
  return identified;
}

NextRecord RecordsIn(std::string_view bytes, int recordLength) {
  return [bytes, length = static_cast<std::size_t>(recordLength)]() mutable -> std::optional<std::string_view> {
    if (length == 0 || bytes.size() < length) return std::nullopt;
    const std::string_view record = bytes.substr(0, length);
    bytes.remove_prefix(length);
    return record;
  };
}

std::optional<SurveyReading> FindSurveyReading(const SurveyFileHead& head, const NextRecord& records) {
  if (head.kind == UNSUPPORTED) return std::nullopt;
  const KindOfFile& kind = KindOf(head.kind);
  if (!kind.hasGpsHeader) return ReadingOf(head, 0, kBlank);
  while (const std::optional<std::string_view> record = records()) {
    if (!record->starts_with(REC_GPS_HEADER)) continue;
    const int typeDigit = DigitAt(*record, kind.typeAt, head.kind);
    const bool hasUnit = typeDigit == kGridGgaDigit || typeDigit == kTotalStationDigit;
    return ReadingOf(head, typeDigit, hasUnit ? DigitAt(*record, kind.unitAt, head.kind) : kBlank);
  }
  return std::nullopt;
}

std::int64_t CountSurveyPositions(const SurveyReading& reading, const NextRecord& records) {
  std::int64_t count = 0;
  while (const std::optional<std::string_view> record = records())
    if (record->starts_with(REC_GPS_START) && Contains(TextOf(*record), reading.identifier)) ++count;
  return count;
}

void ForEachSurveyPosition(const SurveyReading& reading, int everyN, LengthUnit working, const NextRecord& records,
                           const std::function<bool(GroundPoint)>& store) {
  ItemAssembler items;
  SensorOfFile sensor(reading.offsets);
  int turn = everyN - 1;
  while (const std::optional<std::string_view> record = records()) {
    const std::optional<std::string_view> sentence = items.Take(*record);
    if (!sentence || !IsPositionSentence(*sentence, reading) || ++turn < everyN) continue;
    turn = 0;
    const std::optional<GroundPoint> antenna = AntennaOf(*sentence, reading, working);
    if (!antenna || !IsFinite(*antenna)) continue;
    const std::optional<GroundPoint> place = sensor.Place(*antenna);
    if (place && IsFinite(*place) && !store(*place)) return;
  }
}

std::vector<GroundPoint> SurveyFilePositions(std::string_view bytes, LengthUnit working) {
  const SurveyFileHead head = IdentifySurveyFile(bytes.substr(0, kExternalHeadLength), working);
  const std::optional<SurveyReading> reading = FindSurveyReading(head, RecordsIn(bytes, head.recordLength));
  std::vector<GroundPoint> positions;
  if (reading)
    ForEachSurveyPosition(*reading, 1, working, RecordsIn(bytes, head.recordLength), [&](GroundPoint place) {
      positions.push_back(place);
      return true;
    });
  return positions;
}

}  // namespace kuv

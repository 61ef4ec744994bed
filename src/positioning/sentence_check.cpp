/*
 * Judges a received line and then acts on the verdict. CheckGpsLine changes no state;
 * LoggingOnGpsSentence passes its copy of the line to the handler for the verdict. The handlers
 * share gGpsSentence: a position that passes the time gate makes the next DOP line due, and that
 * line uses this up.
 */
#include "positioning/sentence_check.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "core/run_state.h"
#include "core/text.h"
#include "core/windows.h"
#include "datafile/writers.h"
#include "positioning/gps_line.h"
#include "positioning/gps_simulator.h"
#include "positioning/position_items.h"
#include "positioning/positioning.h"
#include "positioning/sentence.h"

namespace kuv {
namespace {

// A line held back leaves the last tick alone, so the interval runs from the last decoded
// position. With an interval of 1000 and a last tick of 5000, 6000 is held back and 6001 passes.
bool PassesTimeGate() {
  GpsSentence& sentence = gGpsSentence;
  if (std::abs(platform::TicksBetween(sentence.lastPositionTick, sentence.tick)) <= gSettings.gpsDisplayIntervalMs)
    return false;
  sentence.lastPositionTick = sentence.tick;
  sentence.gsaPending = true;
  return true;
}

void RecordLine(std::string_view line, const ItemKinds& kinds) {
  if (IsLogging()) WriteGpsItemRecords(line, gGpsSentence.tick, kinds, ' ');
}

void TakePositionLine(const std::string& line) {
  // The gate comes before the test for logging, so positions are decoded without logging too.
  const bool decoded = PassesTimeGate();
  if (decoded) gAppWindows.logging.Send({.id = UM_GPS_POSITION});
  if (!IsLogging()) return;
  if (!IsSimulatingPositions()) RecordPositionItem(line, gGpsSentence.tick, decoded ? 'p' : ' ');
  StopWhenTrackIsFull();
}

void TakeDopLine(const std::string& line) {
  // Reading and clearing in one step lets a single DOP line through for each decoded position,
  // even when several follow it.
  if (!std::exchange(gGpsSentence.gsaPending, false)) return;
  gAppWindows.logging.Send({.id = UM_GPS_DOP});
  RecordLine(line, kGpsItem);
}

// A line whose coordinates are no numbers holds no position to decode.
LineVerdict PositionOrRejected(std::string_view line, GpsInputType type) {
  const std::optional<GpsSentenceTable> table = SentenceTableOf(type);
  // An input type without a table has no fields to test, so its line goes on as a position.
  return table && HasGarbledCoordinate(line, *table) ? LineVerdict::REJECTED : LineVerdict::POSITION;
}

}  // namespace

LineVerdict CheckGpsLine(std::string_view line, GpsInputType type, std::string_view sentenceId) {
  constexpr std::string_view kDopSentence = "GSA";
  if (line.size() > kLongestGpsLine || !line.starts_with('$')) return LineVerdict::REJECTED;
  // Has to come before the checksum test, which would reject these lines when they carry no '*'.
  if (type == GpsInputType::RTS_PGGA)
    return Contains(line, sentenceId) ? PositionOrRejected(line, type) : LineVerdict::OTHER;
  if (!HasGoodChecksum(line)) return LineVerdict::REJECTED;
  if (Contains(line, sentenceId)) return PositionOrRejected(line, type);
  if (type == GpsInputType::GGA_GSA && Contains(line, kDopSentence)) return LineVerdict::DOP;
  return LineVerdict::DROPPED;
}

void LoggingOnGpsSentence() {
  const std::string line = gGpsSentence.text;
  switch (CheckGpsLine(line, gSettings.gpsInputType, gGpsSentenceTable.sentenceId)) {
    // A line may be rejected for its length, so only its beginning is recorded.
    case LineVerdict::REJECTED: return RecordLine(Slice(line, 0, kLongestGpsLine), kRejectedGpsItem);
    case LineVerdict::POSITION: return TakePositionLine(line);
    case LineVerdict::DOP: return TakeDopLine(line);
    case LineVerdict::OTHER: return RecordLine(line, kGpsItem);
    case LineVerdict::DROPPED: return;
  }
}

}  // namespace kuv

/*
 * Formats each kind of record from the settings, the run's state or the caller's bytes, and
 * appends it to the data file. Records with a tick go through AppendStamped, items of any length
 * through AppendItem, and records that belong together are collected and passed to AppendRecords
 * in one call. The counts in the item trailers are read as they stand, so a caller must have them
 * right before it calls.
 */
#include "datafile/writers.h"

#include "core/numbers.h"
#include "core/plot_setup.h"
#include "core/run_state.h"
#include "core/setting_lists.h"
#include "core/text.h"
#include "datafile/data_file.h"

namespace kuv {
namespace {

using Records = std::vector<std::string>;

constexpr std::size_t kTextWidth = 11;  // of a comment, an event or a station
constexpr std::size_t kLineNameWidth = 8;

std::string Plain(std::string_view fields) { return PlainRecord(fields, gBuildOptions.recordLength); }

bool AppendStamped(std::string_view fields, std::size_t fieldsWidth, Tick tick) {
  return AppendRecord(StampedRecord(fields, fieldsWidth, tick, gBuildOptions.recordLength));
}

bool AppendItem(std::string_view text, const ItemKinds& kinds, const ItemTrailer& trailer) {
  return AppendRecords(ItemRecords(text, kinds, trailer, gBuildOptions.recordLength));
}

void AddOffsetRecords(Records& records, const NullOffsets& current, const NullOffsets& previous) {
  // The current offset fills columns 1 to 9, which puts the previous one at 11, where
  // kPreviousNullOffsetAt expects it. Changing either width means changing that constant.
  for (int channel = 0; channel < gPlotSetup.channelCount; ++channel)
    records.push_back(Plain(Format("%c%9.2f %9.2f", REC_OFFSETS, current.at(channel), previous.at(channel))));
}

}  // namespace

bool WriteTextRecord(std::string_view text, RecordKind kind) {
  // The extra one is the kind's own place, so the tick starts in the same column for short and
  // long texts.
  return AppendStamped(char{kind} + Padded(ToAscii(text), kTextWidth), 1 + kTextWidth, platform::TickCount());
}

// "$P" is not attempted when "$F" could not be written.
bool WriteClosingRecords(int positionCount) {
  return WriteTextRecord(Format("$F %6d", gGpsSentence.recordedCount), REC_EVENT) &&
         WriteTextRecord(Format("$P %6d", positionCount), REC_EVENT);
}

bool WriteStationRecord() {
  return AppendStamped(Format("%c%11.2f", REC_STATION, gStation.value), 1 + kTextWidth, platform::TickCount());
}

bool WriteTimeRecord() {
  // The two clocks are read one right after the other, because this record ties the ticks in the
  // other records to the time of day.
  const Tick tick = platform::TickCount();
  const platform::LocalTime now = platform::LocalNow();
  const std::string fields =
      Format("%c%02d:%02d:%02d.%03d", REC_TIME, now.hour, now.minute, now.second, now.millisecond);
  return AppendStamped(fields, fields.size(), tick);
}

bool WriteLineHeaderRecords() {
  const platform::LocalTime now = platform::LocalNow();
  const char direction = kLineDirections.at(Index(gSettings.lineDirection)).letter;
  // One group, so a line header is in the file whole or not at all. The date puts the day before
  // the month, the reverse of the default file name.
  Records records = {
      Plain(char{REC_LINE_NAME} + Padded(ToAscii(gSettings.surveyLine), kLineNameWidth)),
      Plain(Format("%c%11.2f", REC_LINE_START, gSettings.startStation)),
      Plain(Format("%c%c      %11.3f", REC_LINE_DIRECTION, direction, gSettings.stationIncrement)),
      Plain(Format("%c%02d%02d%04d %02d:%02d:%02d", REC_LINE_DATE, now.day, now.month, now.year, now.hour, now.minute,
                   now.second)),
  };
  if (IsJqFamily()) AddOffsetRecords(records, gNulling.offsets, gNulling.previousOffsets);
  return AppendRecords(records);
}

bool WriteOffsetRecords(const NullOffsets& current, const NullOffsets& previous) {
  Records records;
  AddOffsetRecords(records, current, previous);
  return AppendRecords(records);
}

bool WriteQzVq7OffsetRecords() {
  const QzVq7Factors factors = FactorsInForce();
  Records records;
  // The number takes one place and the factor ten, so the previous factor starts at 13, which is
  // kPreviousFactorAt. A tenth factor would move it.
  for (std::size_t i = 0; i < factors.size(); ++i)
    records.push_back(
        Plain(Format("%c%zu%10.3f %10.3f", REC_OFFSETS, i + 1, factors[i], gCalibration.previousFactors[i])));
  return AppendRecords(records);
}

// No kind is added, so the first of the bytes has to serve as one. They go in raw, without the
// ToAscii that texts pass through, and must leave eleven places for the tick and the line feed.
bool WriteReadingRecord(std::string_view bytes, Tick tick) { return AppendStamped(bytes, bytes.size(), tick); }

bool WriteGpsItemRecords(std::string_view text, Tick tick, const ItemKinds& kinds, char flag) {
  // Here false means that the item was skipped. Nothing has failed, and no error is posted.
  if (tick < gDataFile.loggingStartTick) return false;
  return AppendItem(text, kinds, {gGpsSentence.recordedCount, flag, tick});
}

bool WriteJwxItemRecords(std::string_view text, Tick tick) {
  // The flag keeps its default, a space.
  return AppendItem(text, kSentenceItem, {.count = gDataFile.jwxItemCount, .tick = tick});
}

bool WriteWjkItemRecords(std::string_view text, Tick tick) {
  return AppendItem(text, kSentenceItem, {.count = gDataFile.wjkItemCount, .tick = tick});
}

}  // namespace kuv

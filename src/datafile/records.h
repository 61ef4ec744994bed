// The shape of a survey data file: records of one length, each ending in a line feed.
//
// Readings hold raw instrument bytes, line feeds and zeros among them, so a reader steps by the record length
// and never searches. docs/data-file.md gives every layout.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "platform/clock.h"

namespace kuv {

// The first byte of every record but the file's first.
enum RecordKind : char {
  REC_HEADER = 'H',
  REC_GPS_HEADER = 'G',
  REC_OFFSETS = 'O',
  REC_LINE_NAME = 'L',
  REC_LINE_START = 'B',
  REC_LINE_DIRECTION = 'A',
  REC_LINE_DATE = 'Z',
  REC_STATION = 'S',
  REC_TIME = '*',
  REC_COMMENT = 'C',
  REC_EVENT = 'X',
  REC_GPS_START = '@',
  REC_GPS_CONTINUATION = '#',
  REC_GPS_BAD_START = '?',
  REC_GPS_BAD_CONTINUATION = '"',
  REC_GPS_TRAILER = '!',
  REC_READING = 'T',
  REC_READING_OF_T = 't',  // a VKQZ-VQ7 reading whose frame began with 't'
  REC_ITEM_CONTINUATION = '=',
  REC_ITEM_TRAILER = '>',
  REC_MARKED_READING = 'M',
  REC_STATION_READING_2 = '2',
  REC_STATION_READING_3 = '3',
  REC_STATION_READING_4 = '4',
  REC_STATION_READING_5 = '5',
  REC_STATION_READING_6 = '6',
};

// The file's first record: the model's mark, the program's version without its points, "GPS" or "GRD", and the
// digits of the setup, which begin with the working unit of the run.
inline constexpr std::size_t kMagicMarkWidth = 9;
inline constexpr std::size_t kMagicVersionWidth = 3;
inline constexpr std::size_t kMagicGpsWidth = 3;
inline constexpr std::size_t kUnitOfRunAt = kMagicMarkWidth + kMagicVersionWidth + kMagicGpsWidth;

// The digit by which the 'G' record gives the GPS input type. Files of other systems give GLL by 8 as well.
inline constexpr std::array kGpsTypeOfDigit = {
    GpsInputType::GGA_GSA, GpsInputType::GGA, GpsInputType::POS,      GpsInputType::LLK, GpsInputType::LLQ,
    GpsInputType::GLL,     GpsInputType::GGK, GpsInputType::RTS_PGGA, GpsInputType::GLL, GpsInputType::RTS_TRIMBLE};

constexpr int GpsTypeDigit(GpsInputType type) {
  return static_cast<int>(std::ranges::find(kGpsTypeOfDigit, type) - kGpsTypeOfDigit.begin());
}

// The two grid types, whose 'G' record gives the unit of their values too.
inline constexpr int kGridGgaDigit = GpsTypeDigit(GpsInputType::RTS_PGGA);
inline constexpr int kTotalStationDigit = GpsTypeDigit(GpsInputType::RTS_TRIMBLE);

// Where the offset records keep the correction that was in force before them.
inline constexpr std::size_t kPreviousFactorAt = 13;
inline constexpr std::size_t kPreviousNullOffsetAt = 11;

// The fields, filled with spaces or cut so that the line feed stands last.
std::string PlainRecord(std::string_view fields, int length);

// The same with the tick in the last ten places. Fields that have outgrown `fieldsWidth` push it to the right.
std::string StampedRecord(std::string_view fields, std::size_t fieldsWidth, platform::Tick tick, int length);

// A text of any length is an item: as many records as it fills, and a trailer.
struct ItemKinds {
  RecordKind first;
  RecordKind continuation;
  RecordKind trailer;
};

inline constexpr ItemKinds kGpsItem = {REC_GPS_START, REC_GPS_CONTINUATION, REC_GPS_TRAILER};
inline constexpr ItemKinds kRejectedGpsItem = {REC_GPS_BAD_START, REC_GPS_BAD_CONTINUATION, REC_GPS_TRAILER};
inline constexpr ItemKinds kSentenceItem = {REC_READING, REC_ITEM_CONTINUATION, REC_ITEM_TRAILER};

struct ItemTrailer {
  int count = 0;
  char flag = ' ';
  platform::Tick tick = 0;
};

std::vector<std::string> ItemRecords(std::string_view text, const ItemKinds& kinds, const ItemTrailer& trailer,
                                     int length);

// What lies between a record's kind and its line feed.
inline std::string_view TextOf(std::string_view record) {
  return record.size() < 2 ? std::string_view() : record.substr(1, record.size() - 2);
}

}  // namespace kuv

/*
 * Lays out records as text of a fixed length, plain, stamped with a tick, or as the series that
 * one long item fills.
 */
#include "datafile/records.h"

#include "core/text.h"

namespace kuv {

std::string PlainRecord(std::string_view fields, int length) { return Padded(fields, length - 1) + '\n'; }

std::string StampedRecord(std::string_view fields, std::size_t fieldsWidth, platform::Tick tick, int length) {
  constexpr int kTickTail = 11;  // ten digits and the line feed
  // With length 80 and fields 12 wide there are 57 spaces, so the tick starts at 69. fieldsWidth
  // must not exceed length - 11, as the subtraction is unsigned.
  const std::string spacer(static_cast<std::size_t>(length - kTickTail) - fieldsWidth, ' ');
  return PlainRecord(std::string(fields) + spacer + Format("%10d", static_cast<std::int32_t>(tick)), length);
}

std::vector<std::string> ItemRecords(std::string_view text, const ItemKinds& kinds, const ItemTrailer& trailer,
                                     int length) {
  constexpr std::size_t kTrailerWidth = 8;
  const std::size_t chunk = length - 2;
  std::vector<std::string> records;
  // An empty text still gives one record. At length 80, a text of 100 is split into 78 and 22.
  for (std::size_t start = 0; start == 0 || start < text.size(); start += chunk) {
    const char kind = start == 0 ? kinds.first : kinds.continuation;
    records.push_back(PlainRecord(kind + std::string(text.substr(start, chunk)), length));
  }
  const std::string fields = Format("%c%06d%c", kinds.trailer, trailer.count, trailer.flag);
  records.push_back(StampedRecord(fields, kTrailerWidth, trailer.tick, length));
  return records;
}

}  // namespace kuv

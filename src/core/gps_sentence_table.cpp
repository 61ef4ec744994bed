/*
 * Turns a GPS input type into a description of the sentence that carries its position.
 * SentenceTableOf builds the table for a type, SetGpsSentenceTable stores the one for the type in
 * force in the shared gGpsSentenceTable, and WarningMaskApplies looks a given type up afresh, so
 * its answer does not depend on that shared table.
 */
#include "core/gps_sentence_table.h"

namespace kuv {

std::optional<GpsSentenceTable> SentenceTableOf(GpsInputType type) {
  using enum GpsFieldKind;
  // Kinds and field numbers pair up by index, and the count says how many pairs hold. GGA_GSA
  // takes this list with a count of 6, which leaves out the seventh entry, HDOP.
  constexpr std::array kWithHdop = {SATELLITES, QUALITY, NS, LATITUDE, EW, LONGITUDE, HDOP};
  constexpr std::array kWithPdop = {SATELLITES, QUALITY, NS, LATITUDE, EW, LONGITUDE, PDOP};
  constexpr std::array<GpsFieldKind, GpsSentenceTable::kMostFields> kGrid = {SATELLITES, QUALITY, NORTHING, EASTING,
                                                                             DOP};
  switch (type) {
    // The DOP of GGA/GSA is the PDOP of the GSA that follows the position.
    case GpsInputType::GGA_GSA: return {{"GGA", 2, 6, kWithHdop, {8, 7, 4, 3, 6, 5}, true, "PDOP"}};
    case GpsInputType::GGA: return {{"GGA", 2, 7, kWithHdop, {8, 7, 4, 3, 6, 5, 9}, true, "HDOP"}};
    case GpsInputType::POS: return {{"POS", 5, 7, kWithPdop, {4, 3, 7, 6, 9, 8, 15}, true, "PDOP"}};
    case GpsInputType::LLK: return {{"LLK", 2, 5, kGrid, {9, 8, 6, 4, 10}, true, "GDOP"}};
    case GpsInputType::LLQ: return {{"LLQ", 2, 5, kGrid, {9, 8, 6, 4, 10}, true, ""}};
    case GpsInputType::GLL: return {{"GLL", 6, 4, {NS, LATITUDE, EW, LONGITUDE}, {3, 2, 5, 4}, false, {}}};
    case GpsInputType::GGK: return {{"GGK", 3, 7, kWithPdop, {10, 9, 6, 5, 8, 7, 11}, true, "DOP"}};
    case GpsInputType::RTS_PGGA: return {{"GGA", 2, 2, {NORTHING, EASTING}, {3, 5}, false, {}}};
    case GpsInputType::RTS_TRIMBLE: break;
  }
  return std::nullopt;
}

bool WarningMaskApplies(GpsInputType type) {
  const std::optional<GpsSentenceTable> table = SentenceTableOf(type);
  return table && table->hasWarningMask;
}

void SetGpsSentenceTable() { gGpsSentenceTable = SentenceTableOf(gSettings.gpsInputType).value_or(gGpsSentenceTable); }

}  // namespace kuv

// Which sentence carries the position for each GPS input type, and what its fields hold.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/settings.h"

namespace kuv {

enum class GpsFieldKind { SATELLITES, QUALITY, NS, LATITUDE, EW, LONGITUDE, PDOP, HDOP, NORTHING, EASTING, DOP };

// Field 1 is the address field, which begins with '$'.
struct GpsSentenceTable {
  static constexpr int kMostFields = 7;

  std::string_view sentenceId;
  int timeField = 0;
  int fieldCount = 0;
  std::array<GpsFieldKind, kMostFields> fieldKinds = {};
  std::array<int, kMostFields> fieldNumbers = {};

  // The GPS light goes by the warning mask only where the sentence reports the fix's quality and satellites.
  bool hasWarningMask = false;
  // What the mask calls the DOP; empty where the DOP is a length, which each dialog words to fit its space.
  std::string_view dopLabel;
};

inline GpsSentenceTable gGpsSentenceTable;

// Nothing for the total station, which sends no sentences.
std::optional<GpsSentenceTable> SentenceTableOf(GpsInputType type);

// Nor where the type has no table.
bool WarningMaskApplies(GpsInputType type);

// For the input type in force. The total station leaves the table as it is.
void SetGpsSentenceTable();

}  // namespace kuv

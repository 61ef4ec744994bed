// What one position sentence says, as far as the table of the input type reaches:
//
//   $GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47
//     ->  8 satellites, quality 1 ("AGPS"), DOP 0.9, 48.1173 N 11.516667 E, usable
//
// A fix is usable when it has a whole position, more than two satellites and, from a GGA, a quality above 0.
// One that is not is still shown, but it moves nothing. A field that the table does not name stays unknown.
#pragma once

#include <optional>
#include <string_view>

#include "core/gps_sentence_table.h"
#include "positioning/utm.h"

namespace kuv {

struct GpsReport {
  bool usable = false;
  std::optional<int> satellites;        // an empty field counts 0
  std::optional<int> quality;           // a POS sentence's mode counts one more, so that 1 is an autonomous fix
  std::string_view qualityLabel;        // as shown; empty when the field is
  bool hasDop = false;                  // the table names a DOP field
  std::optional<float> dop;             // positive; none when the field is empty or no number
  std::optional<UtmPosition> position;  // grid positions have no zone; in metres either way
  double secondOfDay = 0;
};

struct GpsDecoding {
  GpsInputType type = GpsInputType::GGA;
  int rtsPggaUnits = 0;         // for the feet of an RTS pGGA sentence: 0 international, 1 US survey
  bool fakeSatellites = false;  // counts 7 whatever the sentence says
};

GpsReport DecodeGpsPosition(std::string_view sentence, const GpsDecoding& decoding);

// A decoded position in the working unit. Grid coordinates are converted as surveyors round the factor, and a
// projection's exactly, wherever the sentence comes from, so that a file's positions lie where its track was drawn.
GroundPoint WorkingPositionOf(const UtmPosition& position, GpsInputType type, LengthUnit unit);

// A quality number's label, or "UNKW".
std::string_view FixQualityLabel(int quality);

// ddmm.mmmm and dddmm.mmmm as shown: degrees, minutes and seconds, as in 51°28'07.4040 and 11°31'00.0000.
std::string LatitudeText(std::string_view field);
std::string LongitudeText(std::string_view field);

// The PDOP of a GSA line.
std::optional<float> DopOfGsa(std::string_view sentence);

}  // namespace kuv

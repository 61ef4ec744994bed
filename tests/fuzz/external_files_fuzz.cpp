// The two kinds of file whose positions the map shows beneath the track: survey data files of every kind that
// is known, and text files of coordinates in any of their columns, delimiters and units.
#include "fuzz/fuzz.h"
#include "positioning/ascii_positions.h"
#include "positioning/survey_positions.h"

namespace kuv::fuzz {

void FuzzOne(Input& input) {
  const LengthUnit working = input.ChoiceOf(LengthUnit::METERS, LengthUnit::US_FEET);
  constexpr std::string_view kDelimiters = " ,\t;";
  const AsciiColumns columns = {
      .north = input.Choice(4),
      .east = input.Choice(4),
      .delimiter = kDelimiters[input.Choice(kDelimiters.size())],
      .coordinates = input.ChoiceOf(AsciiCoordinates::LAT_LON, AsciiCoordinates::UTM_US_FEET)};
  const bool ascii = input.Choice(2) == 1;
  const std::vector<GroundPoint> positions =
      ascii ? AsciiFilePositions(input.Rest(), columns, working) : SurveyFilePositions(input.Rest(), working);
  for (const GroundPoint& position : positions) Expect(IsFinite(position));
}

}  // namespace kuv::fuzz

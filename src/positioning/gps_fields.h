// The GPS fields of the status panel. Each is cleared before it is written, so what a field shows is always
// the last sentence's word on it.
#pragma once

#include <optional>
#include <string_view>

#include "positioning/gps_report.h"

namespace kuv {

// What the table has no field for is left as it is.
void ShowFixFields(const GpsReport& report);

// "P:0.9"; a position sentence's DOP of 10 or more loses its decimal to fit.
void ShowDop(std::optional<float> dop, bool shortened);

// Coordinates are shown in landscape and on large screens; elsewhere their fields carry messages.
bool CoordinatesShown();
void ShowCoordinates(std::string_view sentence, const GpsReport& report);

// The unit of a UTM display. Latitude and longitude have none: a grid position is then shown in the working unit.
std::optional<LengthUnit> UnitOfDisplay(CoordinateDisplay display);

// A grid position under the labels N and E. Under latitude and longitude it is shown as it is worked with. In a
// UTM display's unit its metres are converted by where they came from: a receiver's by the unit's exact length,
// a total station's by the surveyors' rounded factor.
enum class GridSource { RECEIVER, TOTAL_STATION };
void ShowGridPosition(GroundPoint meters, GroundPoint working, GridSource source);

// The status of each sentence goes to the two lights by turns, so that a steady light means a silent receiver.
void ShowStatusLight();

// In the operator's unit, with the bar that shows it against the top of the speed scale.
void ShowSpeedWithBar(float speed);

void ShowSentenceCount();

}  // namespace kuv

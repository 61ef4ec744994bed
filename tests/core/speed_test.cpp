/*
 * Converts one speed of 2 working units a second into the units that can be shown, and checks the
 * number together with its symbol.
 */
#include <tuple>

#include "core/status_panel.h"

namespace kuv {
namespace {

using enum SpeedUnit;

// 2 working units a second, in each unit of speed.
TEST(SpeedIn, ConvertsFromMetresOrFeetByTheFactorOfEachUnitOfSpeed) {
  // The comparison allows just a few units in the last place of a float, so the rounded factors
  // count: 2 x 1.0973 = 2.1946 passes, while the exact 2 x 1.09728 = 2.19456 would not. US feet
  // are expected to convert like feet.
  const std::tuple<LengthUnit, SpeedUnit, float, const char*> cases[] = {
      {LengthUnit::METERS, METERS_PER_SECOND, 2, "m/s"},     {LengthUnit::METERS, FEET_PER_SECOND, 6.56168F, "ft/s"},
      {LengthUnit::METERS, KM_PER_HOUR, 7.2F, "km/h"},       {LengthUnit::METERS, MILES_PER_HOUR, 4.4738F, "mph"},
      {LengthUnit::FEET, METERS_PER_SECOND, 0.6096F, "m/s"}, {LengthUnit::FEET, FEET_PER_SECOND, 2, "ft/s"},
      {LengthUnit::US_FEET, KM_PER_HOUR, 2.1946F, "km/h"},   {LengthUnit::US_FEET, MILES_PER_HOUR, 1.3636F, "mph"},
  };
  for (const auto& [working, unit, value, symbol] : cases) {
    const SpeedInUnit shown = SpeedIn(unit, 2, working);
    EXPECT_FLOAT_EQ(shown.value, value) << symbol;
    EXPECT_STREQ(shown.symbol, symbol);
  }
}

}  // namespace
}  // namespace kuv

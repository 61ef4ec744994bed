/*
 * Checks how angles are written as text, both with degree, minute and second signs and as a plain
 * field of degrees and minutes. The cases lie where rounding, signs or extreme values could spoil
 * the digits.
 */
#include "positioning/angles.h"

#include <gmock/gmock.h>

#include <limits>

namespace kuv {
namespace {

// Near a whole second or minute, rounding each part on its own would show a 60.
TEST(Angles, RoundOnceAndCarryUpToTheDegrees) {
  // In the second case 59.9999994 minutes are 59 minutes and 59.999964 seconds, which round to
  // 60.0000 at four decimals and so carry up to 9 degrees. The sign of a negative angle is not
  // written.
  const std::pair<double, std::string> seconds[] = {
      {51 + 28.1234 / 60, "51\u00B028'07.4040"},  {8 + 59.9999994 / 60, "09\u00B000'00.0000"},
      {179.99999999, "180\u00B000'00.0000"},      {0.0000001, "00\u00B000'00.0004"},
      {-(48 + 7.038 / 60), "48\u00B007'02.2800"}, {48 + 29.99999 / 60, "48\u00B029'59.9994"},
  };
  for (const auto& [degrees, text] : seconds) EXPECT_EQ(DegreesMinutesSecondsText(degrees), text) << degrees;

  struct Field {
    double degrees;
    int degreeDigits;
    int decimals;
    std::string text;
  };
  // The degrees are padded with zeros to the given digits, and with no decimals the point goes
  // too.
  const Field fields[] = {
      {8.99999999, 3, 4, "00900.0000"},        {48.5, 2, 7, "4830.0000000"}, {11 + 31.0 / 60, 3, 5, "01131.00000"},
      {47.99999999999, 2, 8, "4800.00000000"}, {48.5, 2, 0, "4830"},         {-48.5, 2, 2, "4830.00"},
  };
  for (const auto& [degrees, digits, decimals, text] : fields)
    EXPECT_EQ(DegreesMinutesField(degrees, digits, decimals), text) << degrees << " to " << decimals;
}

TEST(Angles, WriteNoNumberThatIsNotOne) {
  EXPECT_EQ(DegreesMinutesSecondsText(std::numeric_limits<double>::quiet_NaN()), "00\u00B000'00.0000");
  EXPECT_EQ(DegreesMinutesSecondsText(std::numeric_limits<double>::infinity()), "00\u00B000'00.0000");
  EXPECT_EQ(DegreesMinutesField(1e300, 3, 4), "36000.0000") << "no angle that is written is larger";
  // Of the 40 decimals asked for, nine are written.
  EXPECT_EQ(DegreesMinutesField(1, 2, 40), "0100.000000000") << "nor finer";
}

}  // namespace
}  // namespace kuv

/*
 * Checks the small text helpers that files and instrument lines are read with: numbers, conversion
 * to ASCII, fields and lines. They share a tolerant manner, in which text that cannot be used
 * gives a zero, an empty string or no value.
 */
#include "core/text.h"

#include <climits>
#include <cmath>
#include <fstream>

#include "core/numbers.h"
#include "core/text_fields.h"
#include "core/text_file.h"
#include "support/fixtures.h"

namespace kuv {
namespace {

TEST(Text, ReadsTheNumberAtTheStartAndElseZero) {
  // Reading stops at the first character that does not fit, so a decimal comma ends the number and
  // 1,5 gives 1.
  const std::pair<const char*, double> cases[] = {{" +12.5m", 12.5}, {"-.5", -0.5},       {"1,5", 1},   {"", 0},
                                                  {"See System", 0}, {"1e999", INFINITY}, {"1e-999", 0}};
  for (const auto& [text, number] : cases) EXPECT_EQ(ParseDouble(text), number) << text;
  EXPECT_TRUE(std::isnan(ParseFloat("-nAn")));
  EXPECT_EQ(ParseReading("-nAn"), 0);
  EXPECT_EQ(ParseReading("-2.5"), -2.5);
  // Held to nine digits, whereas ToInt goes up to the limit of an int.
  EXPECT_EQ(ParseInt("-99999999999999"), -999999999);
  EXPECT_EQ(ToInt(NAN), 0);
  EXPECT_EQ(ToInt(1e30), INT_MAX);
  EXPECT_EQ(Format("%.0f", 1e100).size(), 101);
}

// The umlaut takes two bytes in UTF-8 and the euro sign three, yet each gives one mark. The line
// feed is replaced as well.
TEST(Text, EachCharacterOutsideAsciiBecomesOneQuestionMark) { EXPECT_EQ(ToAscii("Süd €\n1"), "S?d ??1"); }

// Fields count from 1. An empty field gives an empty string, and one past the end gives no value.
TEST(TextFields, DelimitedFieldsCountTheEmptyOnes) {
  EXPECT_EQ(GetDelimitedField("$GPGGA,1,,3*4F", 1, ','), "$GPGGA");
  EXPECT_EQ(GetDelimitedField("$GPGGA,1,,3*4F", 3, ','), "");
  EXPECT_EQ(GetDelimitedField("$GPGGA,1,,3*4F", 4, ','), "3*4F");
  EXPECT_EQ(GetDelimitedField("$GPGGA,1,,3*4F", 5, ','), std::nullopt);
}

TEST(TextFields, NumericFieldsSkipTheOthers) {
  EXPECT_EQ(GetNumericField("  12.5   7  x9", 1, ' '), "12.5");
  EXPECT_EQ(GetNumericField("  12.5   7  x9", 3, ' '), "9");
  EXPECT_EQ(GetNumericField("  12.5   7  x9", 4, ' '), std::nullopt);
  EXPECT_EQ(GetNumericField("$PDTQ,,-3,4", 1, ','), "-3");
}

TEST(TextFile, DropsOnlyARealCarriageReturnAndCutsLongLines) {
  const bench::ScratchFolder scratch;
  std::ofstream(scratch.Path() / "lines") << "12\r\n34\n" << std::string(70000, 'x') << "\r\n56\r\nunfinished";
  const auto file = platform::File::OpenToRead(scratch.Path() / "lines");
  TextFileReader lines(file);
  // The long line is cut to 255 characters and its rest skipped, so 56 follows directly. Text
  // without a line feed at the end of the file counts as no line and reads as empty.
  for (const std::string& line : std::vector<std::string>{"12", "34", std::string(255, 'x'), "56", "", ""})
    EXPECT_EQ(lines.ReadTextLine(), line);
}

}  // namespace
}  // namespace kuv

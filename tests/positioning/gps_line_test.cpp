/*
 * Follows a receiver's bytes through two stages: GpsLineFramer cuts the stream into lines, and
 * CheckGpsLine gives a line its verdict for the chosen input type. The framer does not judge what
 * it hands over, so noise and lines that are too long come out as well and are left for the check
 * to turn down.
 */
#include "positioning/gps_line.h"
#include "bench/receivers/gps.h"
#include "core/text.h"
#include "positioning/sentence.h"
#include "positioning/sentence_check.h"
#include "support/framing.h"

namespace kuv {
namespace {

using enum LineVerdict;
using testing::ElementsAre;

// Its checksum is right, so changing one character of the body or of the sum makes it a bad
// sentence.
const std::string kGga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47";

std::string Line(const std::string& sentence) { return sentence.substr(0, sentence.find('\r')); }

// The clock stands still at 0 because only the text of the lines matters here.
std::vector<std::string> LinesIn(const std::string& stream) {
  std::vector<std::string> lines;
  for (const GpsLine& line : FramesIn(stream, GpsLineFramer([] { return platform::Tick{0}; })))
    lines.push_back(line.text);
  return lines;
}

TEST(GpsLineFramer, HandsOverWhatLiesBetweenLinesAsALineOfItsOwn) {
  EXPECT_THAT(LinesIn(kGga + "\r\n" + "\xFF\x01noise\r\n" + kGga + "\r\n"), ElementsAre(kGga, "\xFF\x01noise", kGga));
  // The sentence cut short by the second '$' is discarded, unlike the noise above, which a line
  // feed had ended.
  EXPECT_THAT(LinesIn("$GPGGA,1232" + kGga + "\r\n"), ElementsAre(kGga)) << "a '$' begins a new line";
  EXPECT_THAT(LinesIn("\n\r\n" + kGga + "\r\n\n"), ElementsAre(kGga)) << "empty lines are not handed over";
}

TEST(GpsLineFramer, DropsOnlyACarriageReturnBeforeTheLineFeed) {
  // Two carriage returns before the line feed leave one in the text.
  EXPECT_THAT(LinesIn(kGga + "\n" + kGga + "\r\r\n"), ElementsAre(kGga, kGga + "\r"));
}

TEST(GpsLineFramer, KeepsOneCharacterMoreThanALineMayHave) {
  const std::string longest = Padded("$", kLongestGpsLine);
  // Of the five extra characters only the "1" is kept. That one is enough for the check to see
  // that the line is too long, while the line's size stays bounded.
  EXPECT_THAT(LinesIn(longest + "\r\n" + longest + "12345\r\n"), ElementsAre(longest, longest + "1"));
}

TEST(GpsLineFramer, StampsALineWithTheTickOfItsFirstCharacter) {
  static platform::Tick now = 0;  // counts the looks at the clock
  GpsLineFramer framer([] { return ++now; });
  std::vector<platform::Tick> ticks;
  for (const char byte : "ab\n$c\n$d$e\n")
    if (const auto line = framer.Push(static_cast<std::uint8_t>(byte))) ticks.push_back(line->tick);
  // The clock is looked at once for each line begun: "ab" gets 1, "$c" 2, "$d" 3 and "$e" 4. The 3
  // is missing because "$d" is discarded when the next '$' arrives.
  EXPECT_THAT(ticks, ElementsAre(1, 2, 4));
}

TEST(SentenceCheck, RejectsEveryLineThatIsNotAWholeSentence) {
  // The sum is the exclusive or of the characters after the '$'. For "$A*B" it covers the A alone,
  // which is 41 in hexadecimal; 03 would be the sum of A and B. The last two lines add three
  // characters for the checksum, so the first is exactly kLongestGpsLine long and the second one
  // character longer.
  const std::pair<std::string, LineVerdict> cases[] = {
      {kGga, POSITION},
      {"$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*047", POSITION},
      {"$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*46", REJECTED},
      {"$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.8,M,,*47", REJECTED},
      {"GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47", REJECTED},
      {"$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,", REJECTED},
      {"$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*", REJECTED},
      {"$PASHR,POS,18*1d", DROPPED},  // lower-case digits
      {"$A*B*41", DROPPED},           // the sum stops at the first '*', the number follows the last
      {"$A*B*03", REJECTED},
      {Padded("$GPGGA,", kLongestGpsLine - 3) + "*" + Format("%02X", ChecksumOf(Padded("$GPGGA,", 148))), POSITION},
      {Padded("$GPGGA,", kLongestGpsLine - 2) + "*" + Format("%02X", ChecksumOf(Padded("$GPGGA,", 149))), REJECTED},
  };
  for (const auto& [line, verdict] : cases) EXPECT_EQ(CheckGpsLine(line, GpsInputType::GGA, "GGA"), verdict) << line;
}

TEST(SentenceCheck, TakesTheSentencesOfTheInputType) {
  const std::string gsa = "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39";
  // An intact sentence that the input type has no use for is DROPPED, not REJECTED; the same GSA
  // sentence counts as DOP only for GGA_GSA.
  EXPECT_EQ(CheckGpsLine(gsa, GpsInputType::GGA_GSA, "GGA"), DOP);
  EXPECT_EQ(CheckGpsLine(gsa, GpsInputType::GGA, "GGA"), DROPPED);
  EXPECT_EQ(CheckGpsLine(kGga, GpsInputType::POS, "POS"), DROPPED);
  EXPECT_EQ(CheckGpsLine("$GPGGA,123519,5432109.87,,412345.67,*00", GpsInputType::RTS_PGGA, "GGA"), POSITION)
      << "a total station's sentence has no checksum to fail";
  EXPECT_EQ(CheckGpsLine("$GPGGA,123519,5432109.87,,412345.67", GpsInputType::RTS_PGGA, "GGA"), POSITION)
      << "nor does it need one";
  EXPECT_EQ(CheckGpsLine("$PTNL,PJK*00", GpsInputType::RTS_PGGA, "GGA"), OTHER);
  EXPECT_EQ(CheckGpsLine("$PTNL,PJK", GpsInputType::RTS_PGGA, "GGA"), OTHER);
  // Without a checksum to go by, the '$' at the start is still required.
  EXPECT_EQ(CheckGpsLine("GPGGA,123519,5432109.87,,412345.67", GpsInputType::RTS_PGGA, "GGA"), REJECTED);
}

// A station that cannot measure may send "ERR" where a coordinate belongs, where a receiver without a fix sends
// nothing. Each input type's coordinates, in turn, hold the text at "@".
TEST(SentenceCheck, RejectsAPositionWhoseCoordinateIsNoNumber) {
  using enum GpsInputType;
  const std::pair<GpsInputType, std::string_view> shapes[] = {
      {GGA, "GPGGA,123519,@,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"},
      {GGA_GSA, "GPGGA,123519,4807.038,N,@,E,1,08,0.9,545.4,M,46.9,M,,"},
      {POS, "PASHR,POS,0,03,183530.00,@,N,08704.07373,W,058.48,,359.4,000.0,+000.0,12.3,2.2,0.0,1.0,BQ00"},
      {GLL, "GPGLL,4916.45,N,@,W,225444.50,A"},
      {GGK, "PTNL,GGK,225444.50,102611,@,N,12311.12,W,3,08,1.2,EHT1.2,M"},
      {LLK, "GPLLK,225444.50,102611,@,M,5432109.87,M,3,08,0.010,1.2,M"},
      {LLQ, "GPLLQ,225444.50,102611,412345.67,M,@,M,3,08,0.010,1.2,M"},
      {RTS_PGGA, "GPGGA,123508,@,N,412345.67,E,0,00,,,M,,,"},
      {RTS_PGGA, "GPGGA,123508,5432109.87,N,@,E,0,00,,,M,,,"},
  };
  for (const auto& [type, shape] : shapes) {
    const auto verdict = [type, shape](std::string_view coordinate) {
      // The coordinate goes in before the checksum is worked out, so the sum matches the garbled
      // text and a rejection can only come from the coordinate.
      std::string body(shape);
      body.replace(body.find('@'), 1, coordinate);
      return CheckGpsLine(Line(bench::Nmea(body)), type, SentenceTableOf(type)->sentenceId);
    };
    // "nan" and "inf" are here because common number parsers accept them, and " ." because it
    // holds no digit.
    for (const char* garbled : {"ERR", "-", " .", "nan", "inf"}) EXPECT_EQ(verdict(garbled), REJECTED) << shape;
    // An empty or blank coordinate passes, as that is how a receiver without a fix reports.
    for (const char* usable : {"", " ", "1234.5"}) EXPECT_EQ(verdict(usable), POSITION) << shape;
  }
  EXPECT_EQ(CheckGpsLine("$GPGGA,123508,ERR,N,ERR,E,0,00,,,M,,,", RTS_PGGA, "GGA"), REJECTED);
}

}  // namespace
}  // namespace kuv

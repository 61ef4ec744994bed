/*
 * Follows a JQVQ7 frame from the byte stream through the framer and the decoder to the bytes of
 * its record and back. Framer tests show that binary data equal to an end mark does not cut a
 * frame, and that the framer finds its place again after noise. One table of cases drives both the
 * live decoder and its record twin, so the two cannot drift apart unnoticed. The live path takes
 * its mean from normalization state shared by the program, which the edition test has to set up in
 * order: model, link, restart, samples.
 */
#include "acquisition/jqvq7/decoder.h"
#include "acquisition/jqvq7/frame.h"
#include "acquisition/jqvq7/normalization.h"
#include "bench/instruments/jqvq7.h"
#include "core/numbers.h"
#include "core/run_state.h"
#include "support/fixtures.h"
#include "support/framing.h"

namespace kuv {
namespace {

using bench::JqVq7Frame;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::SizeIs;

using enum JqVq7Model;
using enum SensorSize;

// The second frame's counts hold end marks, a CR and a line feed, and its battery is one more 0x7F.
const std::string kFirst = JqVq7Frame('T', 0x55, {0x0102, 0x0304, 0x0506, 0x0708}, 2400, 80);
const std::string kSecond = JqVq7Frame('D', 0xFF, {0x7F7F, 0x0A0D, 0x007F, 0x7F00}, 2400, 0x7F);

// Thirteen bytes: the letter, the range, four counts and the reference of two bytes each, and the
// battery. The end of the frame is left out.
std::string Payload(const std::string& frame) { return frame.substr(0, 13); }

auto FramesOf(std::string_view stream, std::string_view letters = kJqVq7Letters) {
  return FramesIn(stream, JqVq7Framer(letters));
}

// Without the empty frames that end marks in the data give after noise: on a polled link each only answers a poll.
std::vector<std::string> WholeFramesOf(std::string_view stream) {
  std::vector<std::string> frames = FramesOf(stream);
  std::erase(frames, "");
  return frames;
}

TEST(JqVq7Framer, KeepsDataBytesThatLookLikeAnEndMark) {
  // Two frames full of 0x7F stand back to back, so the framer has to find the true border between
  // them and not the first mark it meets.
  EXPECT_THAT(FramesOf(kSecond + kSecond + kFirst), ElementsAre(Payload(kSecond), Payload(kSecond), Payload(kFirst)));
}

TEST(JqVq7Framer, FindsTheNextFrameWhereverTheStreamIsJoined) {
  // Each cut leaves the tail of a frame, which may itself hold bytes that look like a letter or an
  // end mark. However it falls, the whole frame after it must not be lost.
  for (std::size_t cut = 1; cut < kFirst.size(); ++cut)
    EXPECT_THAT(WholeFramesOf(kFirst.substr(cut) + kSecond), ElementsAre(Payload(kSecond))) << "cut at " << cut;
}

TEST(JqVq7Framer, FindsTheNextFrameAfterACutFrameOrNoise) {
  // The cut frame stops within its counts, so no end follows it; the run of 0x7F is nothing but
  // end marks. Both must leave the framer able to take the next frame.
  for (const std::string& noise : {kFirst.substr(0, 9), std::string(181, 'x'), std::string(500, '\x7F')})
    EXPECT_THAT(WholeFramesOf(noise + kFirst), ElementsAre(Payload(kFirst)));
}

TEST(JqVq7Framer, AFrameWithALetterThatTheLinkDoesNotSendComesOutEmptyAndTheNextIsFound) {
  const std::string freeRun = JqVq7Frame('j', 0, {1, 2, 3, 4}, 2400);
  // The letter j belongs to a free-running link. Here the frame is refused as a whole and gives
  // one empty frame, not several and not none.
  EXPECT_THAT(FramesOf(freeRun + kFirst), ElementsAre("", Payload(kFirst)));
  EXPECT_THAT(FramesOf(freeRun + kFirst, kJqVq7FreeRunLetters), ElementsAre(Payload(freeRun), Payload(kFirst)));
}

TEST(JqVq7Frame, TheSoftMarkerMarksEachLetterAsTheTriggerWould) {
  std::string marked;
  for (const char letter : std::string("TDEFJjMNPQKk")) marked += MarkedLetter(letter);
  // T, D, E and F become M, N, P and Q, and both J and j become K. Letters that carry a mark
  // already stay as they are, so marking twice does no harm, and k keeps its case.
  EXPECT_EQ(marked, "MNPQKKMNPQKk");
}

TEST(JqVq7Frame, TheRangeByteHoldsTheFourGains) {
  // Each channel has two bits, the first channel in the highest pair: 00 is a gain of 1, 01 of 10
  // and 11 of 100. So 221, or 11 01 11 01, gives 100, 10, 100, 10. The pair 10 counts as a gain of
  // 1, which the case of range 2 pins down.
  const std::pair<std::uint8_t, std::array<int, 4>> cases[] = {
      {0x00, {1, 1, 1, 1}},      {0xFF, {100, 100, 100, 100}}, {0x55, {10, 10, 10, 10}}, {192, {100, 1, 1, 1}},
      {221, {100, 10, 100, 10}}, {119, {10, 100, 10, 100}},    {63, {1, 100, 100, 100}}, {2, {1, 1, 1, 1}},
  };
  for (const auto& [range, gains] : cases) EXPECT_EQ(GainsOfRange(range), gains) << "range " << int{range};
}

struct Decoding {
  char letter;
  std::uint8_t range;
  std::array<std::int16_t, 4> counts;
  float mean;  // and the sample
  JqVq7Setup setup;
  NullOffsets offsets;
  std::array<float, 4> values;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Decoding.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const Decoding& decoding, std::ostream* out) {
  *out << decoding.letter << " model " << Index(decoding.setup.model) << " size " << Index(decoding.setup.sensorSize)
       << " edition " << decoding.setup.edition << " mean " << decoding.mean;
}

// Worked out from the tables: count x 4.8333 / gain, the letter's factors, then x constant / mean, less the offset.
constexpr std::array<std::int16_t, 4> kCounts = {100, 200, 300, 400};
// With T or M the constant is 6000 and the channels have no further factor: 100 x 4.8333 x 6000 /
// 2400 = 1208.325.
constexpr JqVq7Setup kStandard = {};
// This model's constant about doubles once the mean reaches a limit that depends on the sensor
// size: 1350 here, 1650 for ONE_BY_ONE and 2600 for HALF_BY_HALF. The cases stand in pairs on
// either side, and the limit itself belongs to the larger constant.
constexpr JqVq7Setup kHighPower = {.model = HIGH_POWER};
// A mean of 0 must not divide: the last case gives 966.66, the same as a mean of 3000 would. D
// doubles the fourth channel, but with the plain standard model by slightly more than 2, hence
// 9683.985 beside 9666.6. In edition 2 the standard model ignores the mean, so a mean of 1234
// still gives 966.66 for the first channel, and 965.66 with an offset of 1.
const Decoding kDecodings[] = {
    {'T', 0x55, {1000, -200, 300, 50}, 3000, kStandard, {}, {966.66F, -193.332F, 289.998F, 48.333F}},
    {'M', 0, {100, -200, 300, 50}, 2400, kStandard, {}, {1208.325F, -2416.65F, 3624.975F, 604.1625F}},
    {'J', 0, {100, -200, 300, 50}, 2400, kStandard, {}, {1208.325F, -2416.65F, 3624.975F, 604.1625F}},
    {'E',
     0xFF,
     kCounts,
     2400,
     {.model = HIGH_POWER, .sensorSize = ONE_BY_ONE},
     {},
     {3.27154F, 9.881682F, 22.04124F, 43.77311F}},
    {'P', 0, kCounts, 1500, kStandard, {1, 2, 3, 4}, {522.4464F, 1579.069F, 3523.599F, 6999.698F}},
    {'F', 0, kCounts, 1800, {.model = STANDARD_NCC}, {}, {436.2053F, 1317.557F, 2962.33F, 23493.7F}},
    {'Q', 221, kCounts, 1800, kStandard, {}, {4.362053F, 131.7558F, 29.62329F, 2349.37F}},
    {'D', 0, kCounts, 2400, kStandard, {}, {1208.325F, 2416.65F, 3624.975F, 9683.985F}},
    {'N', 0, kCounts, 2400, {.model = STANDARD_NCC}, {}, {1208.325F, 2416.65F, 3624.975F, 9666.6F}},
    {'D', 0, kCounts, 2400, {.sensorSize = ONE_BY_ONE}, {}, {1208.325F, 2416.65F, 3624.975F, 9666.6F}},
    {'D', 0, kCounts, 1349, kHighPower, {}, {566.9543F, 1674.493F, 3698.388F, 9914.213F}},
    {'D', 0, kCounts, 1350, kHighPower, {}, {1133.069F, 3346.505F, 7391.297F, 19813.74F}},
    {'T',
     0,
     kCounts,
     1649,
     {.model = HIGH_POWER, .sensorSize = ONE_BY_ONE},
     {},
     {566.1497F, 1672.117F, 3693.139F, 7991.927F}},
    {'T',
     0,
     kCounts,
     1650,
     {.model = HIGH_POWER, .sensorSize = ONE_BY_ONE},
     {},
     {1123.552F, 3318.397F, 7329.216F, 15860.37F}},
    {'k',
     0,
     kCounts,
     2600,
     {.model = HIGH_POWER, .sensorSize = HALF_BY_HALF},
     {},
     {921.965F, 2821.213F, 6242.625F, 6951.616F}},
    {'T',
     0,
     kCounts,
     2599,
     {.model = HIGH_POWER, .sensorSize = HALF_BY_HALF},
     {},
     {474.8871F, 1453.154F, 3215.46F, 3580.648F}},
    {'T', 0, kCounts, 2400, {.model = HIGH_POWER_NCC}, {}, {1208.325F, 2416.65F, 3624.975F, 4833.3F}},
    {'D', 0, kCounts, 2400, {.edition = 1}, {}, {604.1625F, 1208.325F, 1812.488F, 9683.985F}},
    {'T', 0, kCounts, 2400, {.edition = 1}, {}, {1208.325F, 2416.65F, 3624.975F, 4833.3F}},
    {'N', 0, kCounts, 1350, {.model = HIGH_POWER, .edition = 1}, {}, {1133.069F, 3346.505F, 7391.297F, 19813.74F}},
    {'E', 0, kCounts, 1800, {.edition = 1}, {1, 2, 3, 4}, {435.2053F, 1315.557F, 2935.833F, 5832.415F}},
    {'T', 0, kCounts, 1234, {.edition = 2}, {}, {966.66F, 1546.656F, 1855.987F, 2347.824F}},
    {'D', 0, kCounts, 1234, {.edition = 2}, {1, 2, 3, 4}, {965.66F, 1544.656F, 1852.987F, 4700.093F}},
    {'T',
     0,
     kCounts,
     2600,
     {.model = HIGH_POWER, .sensorSize = HALF_BY_HALF, .edition = 2},
     {},
     {642.8289F, 1573.645F, 2785.66F, 2943.056F}},
    {'T',
     0,
     kCounts,
     1500,
     {.model = HIGH_POWER, .edition = kKrvEdition},
     {},
     {1019.762F, 1814.37F, -3879.038F, 14395.24F}},
    {'T', 0, kCounts, 0, kStandard, {}, {966.66F, 1933.32F, 2899.98F, 3866.64F}},
};

class JqVq7Decoder : public testing::TestWithParam<Decoding> {};

// Both TEST_P bodies below run once for each row of the table, so a new row tests the live decoder
// and the record twin together.
INSTANTIATE_TEST_SUITE_P(EveryLetterModelAndEdition, JqVq7Decoder, testing::ValuesIn(kDecodings));

auto Near(const std::array<float, 4>& values) {
  std::vector<testing::Matcher<float>> near;
  // The tolerance grows with the value: 19813.74 may be off by about 0.04 and 4.362053 by about
  // 0.00001. A fixed one would be too strict for the first or too loose for the second.
  for (const float value : values) near.push_back(testing::FloatNear(value, std::abs(value) * 2e-6F));
  return ElementsAreArray(near);
}

TEST_P(JqVq7Decoder, GivesTheValuesOfTheTables) {
  const Decoding& c = GetParam();
  // The frame's own reference is 0, so a decoder that read it instead of the mean passed in would
  // miss the expected values.
  const std::string frame = JqVq7Frame(c.letter, c.range, c.counts, 0);
  EXPECT_THAT(DecodeJqVq7(frame, c.mean, c.mean, c.offsets, c.setup).channels, Near(c.values));
}

TEST_P(JqVq7Decoder, TheRecordTwinDecodesTheSameFromTheMeanThatTheRecordHolds) {
  const Decoding& c = GetParam();
  // The reference and battery hold an end mark, a line feed and a CR, which must change nothing in
  // the decoded channels.
  const std::string frame = JqVq7Frame(c.letter, c.range, c.counts, 0x7F0A, 0x0D);
  // The added 0.37 needs the hundredths of the record: a mean kept in whole numbers would be wrong
  // by 0.37 in 3000, or about 1.2e-4, far beyond the 1e-5 allowed below.
  for (const float mean : {c.mean, c.mean + 0.37F}) {
    const std::array<float, 4> live = DecodeJqVq7(frame, mean, mean, c.offsets, c.setup).channels;
    const std::array<float, 4> replayed = DecodeJqVq7Record(JqVq7RecordBytes(frame, mean), c.offsets, c.setup).channels;
    for (std::size_t channel = 0; channel < live.size(); ++channel)
      EXPECT_NEAR(replayed[channel], live[channel], std::abs(live[channel]) * 1e-5) << "mean " << mean;
  }
}

class JqVq7Edition : public ModelTest {};

// A standard model's D frame on a polled link, whose mean reference stays at 2400.
TEST_F(JqVq7Edition, TheProgramsEditionChoosesHowItsFramesAreDecoded) {
  // The first value alone tells the three editions apart. The fourth is the same in editions 0 and
  // 1, because the halving in edition 1 spares that channel of a D frame.
  const std::pair<int, std::array<float, 4>> editions[] = {
      {0, {1208.325F, 2416.65F, 3624.975F, 9683.985F}},
      {1, {604.1625F, 1208.325F, 1812.488F, 9683.985F}},
      {2, {966.66F, 1546.656F, 1855.987F, 4704.093F}},
  };
  const std::string frame = JqVq7Frame('D', 0, kCounts, 2400);
  for (const auto& [edition, values] : editions) {
    BecomeModel({.instrumentType = InstrumentType::JQVQ7, .jqVq7Edition = edition});
    // A polled link takes the reference as it is. A free-running one would turn 2400 into 2400 x
    // 3000 / 3141 = 2292.26 and shift the values that depend on the mean.
    gInstrumentLink.polled = true;
    // Drops the samples of the previous edition. The loop then feeds the same frame until 100
    // samples are held, all of them 2400, and only after that is the frame decoded.
    RestartNormalization();
    while (CollectNormalizationSamples(frame) < 100) continue;
    EXPECT_THAT(DecodeJqVq7Frame(frame).values.channels, Near(values)) << "edition " << edition;
  }
}

TEST(JqVq7Record, HoldsTheMeanToTheHundredthAndTheFramesOwnReferenceAndBattery) {
  const std::string frame = JqVq7Frame('N', 0x12, {1, -2, 3, -4}, 0x0A0D, 0x7F);
  // The mean takes three bytes: the whole part in two, high byte first, and the hundredths in one.
  // Both parts carry the sign, so -3.25 is -3 (FF FD) and -25 (E7). The frame's reference and
  // battery follow unchanged.
  EXPECT_EQ(JqVq7RecordBytes(frame, -3.25F), frame.substr(0, 10) + std::string("\xFF\xFD\xE7\x0A\x0D\x7F", 6));
  // 2292 is 0x08F4 and the hundredths are 26, or 0x1A; the digits beyond them are lost.
  EXPECT_EQ(JqVq7RecordBytes(frame, 2292.2636F).substr(10, 3), "\x08\xF4\x1A");
  // A mean of 0 gives three zero bytes, which must not shorten the record: 10 + 3 + 2 + 1 = 16.
  EXPECT_THAT(JqVq7RecordBytes(frame, 0), SizeIs(16));
}

TEST(JqVq7Reference, AFreeRunningLinkScalesItsReferenceDownByTheModel) {
  const std::string frame = JqVq7Frame('T', 0, {}, 3141);
  // The flag says whether the link is polled. If it is, the reference passes unscaled; if not,
  // 3141 on the standard model and 3456 on STANDARD_NCC both come out as 3000.
  EXPECT_EQ(ReferenceOfJqVq7Frame(frame, true, STANDARD), 3141);
  EXPECT_FLOAT_EQ(ReferenceOfJqVq7Frame(frame, false, STANDARD), 3000);
  EXPECT_FLOAT_EQ(ReferenceOfJqVq7Frame(JqVq7Frame('T', 0, {}, 3456), false, STANDARD_NCC), 3000);
}

}  // namespace
}  // namespace kuv

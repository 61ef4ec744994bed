/*
 * Checks how a conductivity meter's bytes are cut into frames, and how a frame becomes values. The
 * framer tests put noise or foreign lines around known frames and compare all that comes out. The
 * decoder tests first choose the model with BecomeModel, because a frame alone does not tell how
 * its status bits and counts are to be read. A table of cases then goes through both the live
 * decoder and the one for file records, which have to agree. The last tests look at the counts as
 * text within the frame.
 */
#include "acquisition/conductivity/decoder.h"
#include "acquisition/conductivity/frame.h"
#include "bench/instruments/conductivity.h"
#include "support/fixtures.h"
#include "support/framing.h"

namespace kuv {
namespace {

using bench::MeterFrame;
using enum InstrumentType;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

std::string WithoutEnd(const std::string& frame) { return frame.substr(0, frame.size() - 1); }

// The text is "T", the status byte (32 is a space), "+1000", "+0200" and a CR: 13 characters, or
// 12 without the end.
const std::string kGood = MeterFrame(32, 1000, 200);

TEST(ConductivityFramer, FindsTheNextFrameAfterACutOneOrNoise) {
  // As long as a frame and with its CR in the same place, so only the first character tells it
  // apart. It comes out as an empty frame, not as nothing, which lets a reader count the time that
  // it took.
  const std::string foreign = "X" + WithoutEnd(kGood).substr(1) + "\r";
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {kGood.substr(4), {}},
      {kGood.substr(0, 9), {}},
      {"\r\r\r", {}},
      {std::string(5000, '\xFF'), {}},
      {std::string(181, 'x') + "\r", {""}},
      {foreign, {""}},
      {MeterFrame('\r', -1, 2) + MeterFrame('T', 3, -4),
       {WithoutEnd(MeterFrame('\r', -1, 2)), WithoutEnd(MeterFrame('T', 3, -4))}},
  };
  // Taken by copy, since the good frame is added to each expected list: whatever came before it,
  // it must still be found.
  for (auto [noise, frames] : cases) {
    frames.push_back(WithoutEnd(kGood));
    EXPECT_EQ(FramesIn(noise + kGood, ConductivityFramer()), frames) << testing::PrintToString(noise);
  }
}

TEST(ConductivityFramer, TakesTheShortFramesOfAVkqzAndOnlyThem) {
  // Status 39 is an apostrophe, so this is "T'-0250" and a CR. With the short length set, the full
  // frame between two of these is the foreign one, and comes out empty.
  const std::string shortFrame = MeterFrame(39, -250, std::nullopt);
  EXPECT_THAT(FramesIn(shortFrame + kGood + shortFrame, ConductivityFramer(kShortFrameLength)),
              ElementsAre(WithoutEnd(shortFrame), "", WithoutEnd(shortFrame)));
}

// The values of a frame, worked out by hand from the tables of each model.
struct Case {
  InstrumentType type;
  std::string frame;
  // Channel and value. The channels present are compared as a set, so one that is not listed here
  // must be absent from the result.
  std::vector<std::pair<int, float>> slots;
  // Not always the two channel values: a VKZJ switched to one component shows the plain count
  // first, a VKQZ shows 0 for the component it lacks, and a VKQJ-3 shows its coil spacing second.
  std::array<float, 2> shown;
  int range;
  bool vertical = true;
  Component component = Component::BOTH;
  ZjBoomType boom = ZjBoomType::STANDARD;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << static_cast<int>(c.type) << " " << testing::PrintToString(c.frame);
}

class ConductivityDecoder : public ModelTest, public testing::WithParamInterface<Case> {};

// Values have the opposite sign to their counts, except on the RIMZJ. In the first VKZJ row 1000
// counts in the 1000 range give -1000 * 1000 / 4000 = -250, and 200 * -0.0025 = -0.5. In the first
// VKQZB row bit 16 divides by 8: the second count gives -400 * 0.1 / 8 = -5, and the first, in the
// higher in-phase range of bit 2, gives -800 * 0.0288 / 8 = -2.88.
const Case kCases[] = {
    // The VKZJ: code 0 or 6 is the 1000 range, code 4 the 100 one, the others the 10 one; the multiplier counts not.
    {ZJ, MeterFrame(32, 1000, 200), {{0, -250}, {2, -0.5F}}, {-250, -0.5F}, 1000},
    {ZJ, MeterFrame(20, 400, -80), {{1, -10}, {3, 0.2F}}, {-10, 0.2F}, 100, false},
    {ZJ, MeterFrame(32 + 1, 400, 0), {{0, -1}, {2, 0}}, {-1, 0}, 10},
    {ZJ, MeterFrame(128 + 64 + 32 + 6, 4, 0), {{0, -1}, {2, 0}}, {-1, 0}, 1000},
    {ZJ, MeterFrame(32 + 7, 4, 0), {{0, -0.01F}, {2, 0}}, {-0.01F, 0}, 10},
    {ZJ,
     MeterFrame(32, 1000, 200),
     {{0, -250}, {2, -0.5F / 3.35F}},
     {-250, -0.5F / 3.35F},
     1000,
     true,
     Component::BOTH,
     ZjBoomType::SHORT},
    // Switched to one component, the first field is the in-phase, in a quarter of the conductivity's range.
    {ZJ, MeterFrame(32, 100, 999), {{2, -6.25F}}, {100, -6.25F}, 1000, true, Component::INPHASE},
    {ZJ,
     MeterFrame(0, 100, 999),
     {{3, -6.25F / 3.35F}},
     {100, -6.25F / 3.35F},
     1000,
     false,
     Component::CONDUCTIVITY,
     ZjBoomType::SHORT},
    // The VKQZB: the second field is the conductivity, and the multiplier divides both.
    {QZB, MeterFrame(32 + 16 + 2, 800, 400), {{0, -5}, {2, -2.88F}}, {-5, -2.88F}, 100},
    {QZB, MeterFrame(4 + 1, 100, 10), {{1, -10}, {3, -0.288F}}, {-10, -0.288F}, 1000, false},
    {QZB, MeterFrame(32, 1000, 1000), {{0, -100}, {2, -2.88F}}, {-100, -2.88F}, 100},
    {QZB, MeterFrame(32 + 3, 100, 10), {{0, -10}, {2, -2.88F}}, {-10, -2.88F}, 1000},
    // The VKQZ-DD: one component on both dipoles, bit 4 telling which.
    {QZDD, MeterFrame(4 + 3, 100, -50), {{0, -100}, {1, 50}}, {-100, 50}, 1000, false},
    {QZDD, MeterFrame(16 + 4 + 3, 800, 80), {{0, -100}, {1, -10}}, {-100, -10}, 1000, false},
    {QZDD, MeterFrame(32 + 4 + 1, 100, 10), {{0, -10}, {1, -1}}, {-10, -1}, 100},
    {QZDD, MeterFrame(0, 1000, -1000), {{2, -2.88F}, {3, 2.88F}}, {-2.88F, 2.88F}, 100, false},
    {QZDD, MeterFrame(3, 1000, 10), {{2, -28.8F}, {3, -0.288F}}, {-28.8F, -0.288F}, 1000, false},
    // The VKQZ: one component on one dipole.
    {QZ, MeterFrame(32 + 4 + 3, 250, 0), {{0, -250}}, {-250, 0}, 1000},
    {QZ, MeterFrame(16 + 2, 800, 0), {{3, -0.288F}}, {0, -0.288F}, 100, false},
    {QZ, MeterFrame(32 + 3, 100, std::nullopt), {{2, -2.88F}}, {0, -2.88F}, 1000},
    {QZ, MeterFrame(4, 100, std::nullopt), {{1, -10}}, {-10, 0}, 100, false},
    // The VKQJ-3: bit 32 is horizontal, bits 16 and 8 the coil spacing, and the second value the spacing.
    {QJ3, MeterFrame(32 + 16 + 8 + 4, 400, 0), {{5, -10}}, {-10, 40}, 100, false},
    {QJ3, MeterFrame(0, 1000, 0), {{1, -0.75F}}, {-0.75F, 20}, 3},
    {QJ3, MeterFrame(8 + 1, 4, 0), {{1, -1}}, {-1, 20}, 1000},
    {QJ3, MeterFrame(16 + 2, 400, 0), {{0, -1}}, {-1, 10}, 10},
    {QJ3, MeterFrame(32 + 16 + 3, 400, 0), {{3, -3}}, {-3, 10}, 30, false},
    {QJ3, MeterFrame(32 + 5, 40, 0), {{4, -3}}, {-3, 20}, 300, false},
    {QJ3, MeterFrame(16 + 8 + 6, 4, 0), {{2, -1}}, {-1, 40}, 1000},
    {QJ3, MeterFrame(7, 4, 0), {{1, -1}}, {-1, 20}, 1000},
    // Type 5: the VKZJ's codes, a hundred times the factors, and only the vertical slots.
    {TYPE5, MeterFrame(32, 4, -8), {{0, -100}, {2, 2}}, {-100, 2}, 1000},
    {TYPE5, MeterFrame(4, 4, -8), {{0, -10}, {2, 2}}, {-10, 2}, 100, false},
    {TYPE5, MeterFrame(32 + 16 + 3, 4, 0), {{0, -1}, {2, 0}}, {-1, 0}, 10},
    // The RIMZJ: hundredths and units.
    {RIMZJ, "T125,017\r", {{0, 1.25F}, {2, 17}}, {1.25F, 17}, 100},
    {RIMZJ, "T 7a 12x\r", {{0, 0.07F}, {2, 12}}, {0.07F, 12}, 100},
};

INSTANTIATE_TEST_SUITE_P(EveryModel, ConductivityDecoder, testing::ValuesIn(kCases));

TEST_P(ConductivityDecoder, GivesTheValuesOfTheTablesAndTheSameForTheRecord) {
  const Case& c = GetParam();
  BecomeModel({c.type});
  gSettings.component = c.component;
  gSettings.zjBoomType = c.boom;
  ChannelSlots slots;
  for (const auto& [slot, value] : c.slots) slots.Set(slot, value);
  // The fixed part lets a value of 0 match, and the relative part allows for float rounding in
  // large ones: -250 may be off by about 0.00025.
  const auto near = [](float value) { return FloatNear(value, 1e-6F + std::abs(value) * 1e-6F); };
  const auto nearAll = [&near](const std::array<float, kChannels>& values) {
    std::vector<testing::Matcher<float>> matchers;
    for (const float value : values) matchers.push_back(near(value));
    return testing::ElementsAreArray(matchers);
  };

  // At most 12 characters, or the padding count of the record below would wrap round. A
  // 7-character VKQZ frame gets 5 spaces, so that the tick begins in the same column for every
  // model.
  const std::string frame = WithoutEnd(c.frame);
  // A record begins with the frame, in a station's further readings with another first character.
  const std::string record = "2" + frame.substr(1) + std::string(12 - frame.size(), ' ') + " 1000000000";
  for (const ConductivityValues& values :
       {DecodeConductivityFrame(frame), DecodeConductivityRecord(record, ConductivitySetupInForce())}) {
    EXPECT_EQ(values.slots.present, slots.present);
    EXPECT_THAT(values.slots.value, nearAll(slots.value));
    EXPECT_THAT(values.shown, ElementsAre(near(c.shown[0]), near(c.shown[1])));
    EXPECT_EQ(values.range, c.range);
    EXPECT_EQ(values.vertical, c.vertical);
  }
}

TEST_F(ModelTest, TheTopBitOfAStatusByteCountsForNothingAndTheNextOneMarks) {
  // The RIMZJ is left out, as its frames have a digit or a space of the first number where the
  // others have the status byte.
  for (const InstrumentType type : {ZJ, QZB, QZDD, QZ, QJ3, TYPE5}) {
    BecomeModel({type});
    const auto decoded = [](int status) { return DecodeConductivityFrame(WithoutEnd(MeterFrame(status, 1, 2))); };
    for (const int status : {0, 64, 37, 113}) {
      const ConductivityValues plain = decoded(status);
      const ConductivityValues topBit = decoded(status + 128);
      EXPECT_EQ(plain.marked, status >= 64);
      EXPECT_EQ(std::tie(plain.marked, plain.vertical, plain.range, plain.slots.present),
                std::tie(topBit.marked, topBit.vertical, topBit.range, topBit.slots.present));
      // Compared exactly, without a tolerance: the same counts must go through the same
      // arithmetic.
      EXPECT_EQ(plain.slots.value, topBit.slots.value);
    }
  }
}

TEST_F(ModelTest, TheVkqzbShowsBothRangesAndTheVkqzDdItsComponent) {
  BecomeModel({QZB});
  // Bit 2 alone raises the in-phase range to 1000; the conductivity's range follows bit 1, which
  // is not set here.
  EXPECT_EQ(DecodeConductivityFrame(WithoutEnd(MeterFrame(16 + 6, 1, 1))).inphaseRange, 1000);
  BecomeModel({QZDD});
  EXPECT_EQ(DecodeConductivityFrame(WithoutEnd(MeterFrame(4, 1, 1))).kind, Component::CONDUCTIVITY);
  EXPECT_EQ(DecodeConductivityFrame(WithoutEnd(MeterFrame(3, 1, 1))).kind, Component::INPHASE);
}

TEST(ConductivityFrame, ANumberThatIsNoCountReadsAsZero) {
  // Reading only the leading digits would give 1 for 1e99. The 0 shows that the exponent is read
  // too, and that a number too large for a count is dropped.
  EXPECT_THAT(CountsOfFrame("T 1e99 nan  "), ElementsAre(0, 0));
  // Here the number ends at the first character that cannot belong to it, and what was read up to
  // there counts.
  EXPECT_THAT(CountsOfFrame("T -12a+0037"), ElementsAre(-12, 37));
  EXPECT_THAT(CountsOfFrame("T"), ElementsAre(0, 0));
}

TEST(ConductivityFrame, AMeanIsWrittenInTheFiveCharactersOfItsField) {
  std::string frame = "T +0000+0000";
  // Truncated towards zero, where rounding would give -0013. The 12345 below fills its field
  // without a sign, since a sixth character would lengthen the frame and shift what follows it in
  // a record.
  ReplaceCount(frame, 0, -12.75F);
  ReplaceCount(frame, 1, 12345);
  EXPECT_EQ(frame, "T -001212345");
}

}  // namespace
}  // namespace kuv

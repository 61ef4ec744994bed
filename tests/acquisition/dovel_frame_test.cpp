/*
 * Feeds noisy byte streams to the framer and single frames to the decoder: what the framer hands
 * on as a broken group the decoder has to refuse, and a frame has to decode alike from the wire
 * and from its stored record.
 */
#include "acquisition/dovel/frame.h"
#include "support/framing.h"

namespace kuv {
namespace {

using namespace std::string_literals;
using testing::DoubleNear;
using testing::FieldsAre;
using testing::Optional;

TEST(DovelFramer, GivesBrokenGroupsApartAndFindsTheNextFrame) {
  const std::string good = "\x90\x03\x03\x03";
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"\x80\x01\x02", {}},
      {"\x03", {}},
      {"\x80\x03", {"\x80\x03"}},
      {"\x80\x03\x81\x01", {"\x80\x03", "\x81\x01"}},
      {"\x80\x01\x02\x04", {"\x80\x01\x02\x04"}},
      {"abc\x03xyz", {"abc\x03"}},
      {std::string(500, '\xFF'), {}},
  };
  for (auto [noise, groups] : cases) {
    for (const std::string& group : groups) EXPECT_FALSE(DecodeDovelFrame(group));
    // Both good frames have to come out after the noise. Their data bytes equal the end byte 0x03,
    // so a framer that stopped at the first 0x03 would cut them.
    groups.insert(groups.end(), {good, good});
    EXPECT_EQ(FramesIn<DovelFramer>(noise + good + good), groups);
  }
}

TEST(DovelDecoder, TurnsNegativeAboveFullScaleAndReadsTheSameFromTheRecord) {
  struct Case {
    std::string frame;
    int channel;
    double value;
  };
  // Four low bits of the first byte and seven of each of the next two make a count in steps of
  // 0.128. 0x84 0x62 0x2D is 78125, or 10000; one count more turns negative, as 78126 - 262143 =
  // -184017, or -23554.176.
  for (const auto& [frame, channel, value] : {Case{"\x80\x00\x01\x03"s, 0, 0.128},
                                              {"\x9F\x7F\x7F\x03", 1, 0},
                                              {"\xEF\x7F\x7E\x03", 2, -0.128},
                                              {"\x84\x62\x2D\x03", 0, 10000},
                                              {"\xB4\x62\x2E\x03", 3, -23554.176}}) {
    const auto isRight = Optional(FieldsAre(channel, DoubleNear(value, 1e-9)));
    EXPECT_THAT(DecodeDovelFrame(frame), isRight);
    EXPECT_THAT(DecodeDovelRecord(DovelRecordFields(frame) + "1234567890\n"), isRight);
  }
}

}  // namespace
}  // namespace kuv

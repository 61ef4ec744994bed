/*
 * Checks how Q5 frames are found in a byte stream, where the start byte 3 may also occur as data,
 * and how their two values are decoded.
 */
#include "acquisition/q5/frame.h"
#include "bench/instruments/jqvq7.h"
#include "support/framing.h"

namespace kuv {
namespace {

using bench::Q5Frame;
using testing::ElementsAre;

// DecodeQ5 expects a lead character before the frame, which the framer does not supply.
std::pair<int, int> ValuesOf(const std::string& frame) {
  const Q5Values values = DecodeQ5("T" + frame);
  return {values.first, values.second};
}

TEST(Q5Framer, AFrameIsWholeWhenTheNextBeginsAndItsValuesAreLittleEndian) {
  // The sixth byte begins the next frame and thereby completes the first. F0 FF is FFF0, or -16.
  const auto frames = FramesIn<Q5Framer>(std::string("\x03\x10\x00\xF0\xFF\x03", 6));
  ASSERT_THAT(frames, ElementsAre(std::string("\x03\x10\x00\xF0\xFF", 5)));
  EXPECT_EQ(ValuesOf(frames.front()), std::pair(16, -16));
}

TEST(Q5Framer, ThreeAmongTheValueBytesIsData) {
  const auto frames = FramesIn<Q5Framer>(std::string("\x03\x03\x00\x00\x00\x03", 6));
  ASSERT_THAT(frames, testing::SizeIs(1));
  EXPECT_EQ(ValuesOf(frames.front()), std::pair(3, 0));
}

TEST(Q5Framer, FindsTheNextFrameAfterACutFrameOrNoise) {
  const std::string frame = Q5Frame(-300, 1234);
  const std::string next = Q5Frame(0, 0);
  for (std::size_t cut = 1; cut < frame.size(); ++cut)
    EXPECT_THAT(FramesIn<Q5Framer>(frame.substr(cut) + frame + next), ElementsAre(frame)) << "cut at " << cut;
  // The second noise begins like a frame, but its sixth byte is 6 and not 3, so it is rejected.
  for (const std::string& noise : {std::string(500, 'x'), std::string("\x03\x01\x02\x04\x05\x06", 6)})
    EXPECT_THAT(FramesIn<Q5Framer>(noise + frame + next), ElementsAre(frame));
}

}  // namespace
}  // namespace kuv

/*
 * Checks the path of a JQ line in two steps, first cutting the stream into payloads of fifteen
 * characters and then turning a payload into values. The framer works from the CR backwards and
 * gives an empty frame where a CR follows enough characters that make no valid line. The decoder
 * takes the status byte, the null offsets and the sensor size together, so its cases vary them
 * against the same two counts.
 */
#include "acquisition/jq/frame.h"
#include "bench/instruments/jq.h"
#include "support/framing.h"

namespace kuv {
namespace {

using bench::JqLine;
using testing::ElementsAre;

std::string Payload(const std::string& line) { return line.substr(0, 15); }

std::vector<std::string> WholeFramesOf(std::string_view stream) {
  std::vector<std::string> frames = FramesIn<JqFramer>(stream);
  std::erase(frames, "");
  return frames;
}

TEST(JqFramer, TakesTheLastFifteenCharactersOfALineAndKeepsCollectingAfterAShortOne) {
  const std::string frame = JqLine('M', 20, 1000, -20);
  EXPECT_THAT(FramesIn<JqFramer>("noise" + frame), ElementsAre(Payload(frame)));
  // Three characters are too few for a frame, so this CR gives nothing, not even an empty frame,
  // and does not disturb the line after it.
  EXPECT_THAT(FramesIn<JqFramer>("T12\r" + frame), ElementsAre(Payload(frame)));
}

TEST(JqFramer, AStatusByteThatIsACrEndsNoFrame) {
  const std::string frame = JqLine('T', '\r', 1000, 200);
  EXPECT_THAT(FramesIn<JqFramer>(frame + frame), ElementsAre(Payload(frame), Payload(frame)));
  // One empty frame comes from the CR after the noise and one from the CR in the status byte. The
  // CR at the end of the line then finds fifteen good characters behind it.
  EXPECT_THAT(FramesIn<JqFramer>(std::string(20, 'x') + "\r" + frame), ElementsAre("", "", Payload(frame)));
}

TEST(JqFramer, FindsTheNextFrameWhereverTheStreamIsJoined) {
  const std::string first = JqLine('T', 17, 1234, 5678);
  const std::string second = JqLine('M', 28, -1, 0);
  // Even the longest tail, at cut 1, is one character short of a payload and must not borrow
  // characters from the line that follows.
  for (std::size_t cut = 1; cut < first.size(); ++cut)
    EXPECT_THAT(WholeFramesOf(first.substr(cut) + second), ElementsAre(Payload(second))) << "cut at " << cut;
  EXPECT_THAT(WholeFramesOf(std::string(500, '\r') + second), ElementsAre(Payload(second)));
}

struct Decoding {
  int status;
  SensorSize size;
  float first, second;
  char gain;
};

TEST(JqDecoder, TheStatusGivesTheGainAndTheChannelsThatItsRangeMultiplies) {
  using enum SensorSize;
  // All cases decode the counts 1000 and 200. Low gain multiplies by 0.75 and high gain by a
  // quarter of that; the range adds a factor of 20 to both channels (4, 20), the first (8, 24) or
  // the second (12, 28). HAND_HELD swaps the channels before the range applies: with status 24 the
  // first value is 200 x 0.1875 x 20 = 750.
  const Decoding cases[] = {
      {2, ONE_BY_HALF, 750, 150, 'L'},    {17, ONE_BY_HALF, 750, 150, 'L'},   {18, ONE_BY_HALF, 187.5, 37.5, 'H'},
      {20, ONE_BY_HALF, 3750, 750, 'H'},  {24, ONE_BY_HALF, 3750, 37.5, 'H'}, {28, ONE_BY_HALF, 187.5, 750, 'H'},
      {4, ONE_BY_HALF, 15000, 3000, 'L'}, {8, ONE_BY_HALF, 15000, 150, 'L'},  {12, ONE_BY_HALF, 750, 3000, 'L'},
      {17, HAND_HELD, 150, 750, 'L'},     {17, ONE_BY_ONE, 837.75, 150, 'L'}, {24, HAND_HELD, 750, 187.5, 'H'},
  };
  for (const auto& [status, size, first, second, gain] : cases) {
    SCOPED_TRACE(testing::Message() << "status " << status << " size " << static_cast<int>(size));
    const JqValues values = DecodeJq(JqLine('T', status, 1000, 200), {}, size);
    EXPECT_NEAR(values.first, first, 1e-3);
    EXPECT_NEAR(values.second, second, 1e-3);
    EXPECT_EQ(values.gain, gain);
  }
}

TEST(JqDecoder, SubtractsTheOffsetsAndReadsTheMarkAndTheBattery) {
  // Offsets come off after scaling: 1000 x 0.75 - 10 = 740 and 200 x 0.75 + 5 = 155. The battery
  // stays in the raw units of the line.
  const JqValues values = DecodeJq(JqLine('M', 17, 1000, 200, 125), {10, -5, 0, 0}, SensorSize::ONE_BY_HALF);
  EXPECT_EQ(std::tuple(values.first, values.second, values.battery, values.marked), std::tuple(740, 155, 125, true));
  EXPECT_FALSE(DecodeJq(JqLine('T', 17, 1, 2), {}, SensorSize::ONE_BY_HALF).marked);
}

TEST(JqDecoder, AFieldOfNoiseIsZero) {
  // Both fields would pass a lenient number parser: nan as not-a-number, and 9e99 as a number
  // beyond the range of a float. The string keeps the fifteen columns of a payload, so only the
  // fields are at fault.
  const JqValues values = DecodeJq("T\x11  nan 9e99125", {}, SensorSize::ONE_BY_HALF);
  EXPECT_EQ(std::pair(values.first, values.second), std::pair(0.0F, 0.0F));
}

}  // namespace
}  // namespace kuv

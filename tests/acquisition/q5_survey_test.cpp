/*
 * Runs the program with the Q5 model, which sends frames unasked and has no handshake. A frame is
 * complete only when the next one begins, so the last frame sent stays pending, and the tests
 * allow for that in what they expect on screen and in the file.
 */
#include "bench/instruments/jqvq7.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// The caller's changes run last and can override these defaults. They are captured by copy because
// the lambda outlives this call.
RigOptions Q5(const std::function<void(Settings&)>& more = [](Settings&) {}) {
  return {.program = "kuv-jqvq7-q5", .settings = [more](Settings& s) {
            s.jqVq7Model = JqVq7Model::Q5;
            s.softMarker = SoftMarkerMode::NUMERIC_KEY;
            more(s);
          }};
}

std::string Numbered(std::int16_t number) { return Q5Frame(number, static_cast<std::int16_t>(-number)); }

std::string RecordOf(char lead, const std::string& frame, platform::Tick tick) { return Stamped(lead + frame, tick); }

// A frame is whole, and takes its tick and lead, when the next one begins.
TEST(Q5Survey, RecordsEveryFrameOfItsDecimationWithTheTickOfThatFrame) {
  Rig rig(Q5([](Settings& s) { s.q5Decimation = 3; }));
  rig.Keys("L");
  EXPECT_EQ(rig.device.instrument.Receive(), "") << "the Q5 has no handshake";
  // Only frame 1 is whole here. Frame 2 waits for the start of frame 3, which comes after Go, and
  // so it is the first frame counted.
  rig.FromInstrument(Numbered(1) + Numbered(2));
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"1:", "2:", "1", "-1"})) << "in monitor every frame is shown";
  rig.Keys("F Return G");
  std::string frames;
  for (std::int16_t number = 3; number <= 9; ++number) frames += Numbered(number);
  rig.FromInstrument(frames + Q5Frame(0x0A0D, 0x7F03));
  // The last frame sent is still pending. It is completed by frame 10, after the key went down and
  // 250 ms passed, so it takes the M and the later tick.
  rig.Hold("5");
  rig.Advance(250);
  rig.FromInstrument(Numbered(10) + Numbered(11) + Numbered(12));
  EXPECT_TRUE(rig.Sees("MARKER"));
  rig.Release("5");
  rig.FromInstrument(Numbered(13));
  rig.Keys("Return");
  const platform::Tick start = 1000000;
  // One frame in three is kept: 2, 3, 4 gives 4; 5, 6, 7 gives 7; 8, 9 and the pending frame give
  // the latter; 10, 11, 12 gives 12. Frame 12 is completed after the key is released and is a T
  // again.
  EXPECT_THAT(rig.RecordsOf("TM"), ElementsAre(RecordOf('T', Numbered(4), start), RecordOf('T', Numbered(7), start),
                                               RecordOf('M', Q5Frame(0x0A0D, 0x7F03), start + 250),
                                               RecordOf('T', Numbered(12), start + 250)));
  EXPECT_THAT(rig.DataRecords().front(), testing::StartsWith("KUVQ5   W326GRD000"));
  EXPECT_THAT(rig.DataRecords().at(2), testing::StartsWith("G   0.00   0.003"));
  EXPECT_THAT(rig.RecordsOf("O"), ElementsAre("O     0.00                ", "O     0.00                ",
                                              "O     0.00      0.00      ", "O     0.00      0.00      "));
}

TEST(Q5Survey, ASilenceIsABreakAtEveryTickWhileRecordingButNeverEndsTheRun) {
  Rig rig(Q5());
  rig.StartLogging();
  rig.FromInstrument(Numbered(1) + Numbered(2) + Numbered(3));
  rig.Advance(1400, 100);
  EXPECT_THAT(rig.Events(), Not(Contains("$CONN BREAK")));
  // Thirty seconds of silence give thirty breaks, one a second, and no $CONN END.
  rig.Advance(30000, 500);
  EXPECT_THAT(rig.Events(), testing::Contains("$CONN BREAK").Times(30));
  // New frames stop the breaks: the second that follows adds none to the thirty.
  rig.FromInstrument(Numbered(4) + Numbered(5));
  rig.Advance(1000);
  EXPECT_THAT(rig.Events(), testing::Contains("$CONN BREAK").Times(30));
  EXPECT_TRUE(rig.Sees("Log"));
}

}  // namespace
}  // namespace kuv

// What the three models that send without being asked have in common.
#include "bench/instruments/dovel.h"
#include "bench/instruments/jwx.h"
#include "core/text.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;

// One reading of every channel. The curves wander with `step`, and never meet.
std::string DovelScanAt(int step) {
  std::string scan;
  for (int channel = 1; channel <= 4; ++channel) scan += DovelFrameOf(channel, 400 * channel + 40 * (step % 5));
  return scan + "wxyz";
}

// The second value lies across the end of the item's first record.
std::string WjkLineAt(int step) {
  return Format("$PDTQ,%.13f,%d\r\n", 500.0 + 40 * (step % 5), 1500 - 50 * (step % 3));
}

std::string JwxLineAt(int step) {
  std::vector<JwxSensor> sensors;
  for (int sensor = 0; sensor < 6; ++sensor) sensors.push_back({35000.0 + 7000 * sensor + 800 * (step % 5)});
  return JwxLine(sensors);
}

struct Stream {
  const char* program;
  std::string (*readingAt)(int step);
  int firstBreakMs;  // the first tick, of one every 200 ms, that finds the silence too long
  int missLimit;
};

void PrintTo(const Stream& stream, std::ostream* out) { *out << stream.program; }

class StreamModel : public testing::TestWithParam<Stream> {
 protected:
  // The instrument sends from the moment that the run has begun, before the watch first looks.
  void StartStreaming() {
    rig.StartLogging();
    rig.FromInstrument(GetParam().readingAt(0));
  }

  void Walk(int steps) {
    for (int step = 0; step < steps; ++step) {
      rig.Advance(200);
      rig.FromInstrument(GetParam().readingAt(step));
    }
  }

  Rig rig{{.program = GetParam().program, .settings = [](Settings& s) { s.jwxSensorCount = 6; }}};
};

INSTANTIATE_TEST_SUITE_P(Each, StreamModel,
                         testing::Values(Stream{"kuv-dovel", DovelScanAt, 400, 25},
                                         Stream{"kuv-wjk", WjkLineAt, 2200, 6},
                                         Stream{"kuv-jwx", JwxLineAt, 1200, 10}));

TEST_P(StreamModel, TheRedrawGivesThePixelsOfTheLiveProfileOfThisLineOnly) {
  rig.StartLogging();
  Walk(3);
  rig.Keys("Return Q Return G");
  const Picture empty = rig.Look("CurveWnd");
  Walk(12);
  rig.Keys("Return N");
  rig.Type("50");
  rig.Keys("Return G");
  Walk(6);
  const Picture live = rig.Look("CurveWnd");
  rig.Keys("Return P Return");
  EXPECT_FALSE(live == empty);
  EXPECT_TRUE(rig.Look("CurveWnd") == live);
}

TEST_P(StreamModel, AfterAShortSilenceRecordingAndTheWatchGoOnAtTheirOldPace) {
  StartStreaming();
  for (std::size_t breaks = 0; breaks < 2; ++breaks) {
    const std::size_t before = rig.RecordsOf("T").size();
    Walk(1);
    const std::size_t perReading = rig.RecordsOf("T").size() - before;
    Walk(3);
    EXPECT_EQ(rig.RecordsOf("T").size(), before + 4 * perReading);

    rig.Advance(GetParam().firstBreakMs, 200);
    ASSERT_EQ(rig.Events().size(), 2 + breaks);
    EXPECT_EQ(rig.DataRecords().back(), Stamped("X$CONN BREAK", rig.Now()));
    Walk(5);
    EXPECT_FALSE(rig.Sees("wait..."));
  }
}

TEST_P(StreamModel, ALongSilenceIsRecordedEverySecondAndEndsTheProgram) {
  StartStreaming();
  Walk(1);
  rig.Advance(GetParam().firstBreakMs, 200);
  rig.Advance(1000 * (GetParam().missLimit - 1), 500);
  EXPECT_EQ(rig.DataRecords().back(), Stamped("X$CONN END", rig.Now()));
  EXPECT_TRUE(rig.Sees("NO CONNECTION Press <ENTER> to STOP"));
  rig.Keys("Return");
  EXPECT_EQ(rig.WaitForExit(), 0);

  Records expected(GetParam().missLimit, "$CONN BREAK");
  expected.front() = "$STARTED0";
  expected.insert(expected.end(), {"$CONN END", "$F      0", "$P      0"});
  EXPECT_EQ(rig.Events(), expected);
}

}  // namespace
}  // namespace kuv

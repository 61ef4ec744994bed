/*
 * Checks the simulated walk twice: first by calling SimulateGpsStep() directly, then through a
 * whole logging run with the simulator switched on. The receiver stands still in both, so any
 * movement comes from the simulator. It walks a line, turns once and returns on a parallel line,
 * and the step that turns reports false.
 */
#include "positioning/gps_simulator.h"
#include "bench/receivers/gps.h"
#include "core/text.h"
#include "positioning/sentence.h"
#include "support/rig.h"

namespace kuv {
namespace {

using testing::SizeIs;

// A fix moves the walk 0.75 m, at 9.009e-06 degrees to the metre.
constexpr double kStepDeg = 0.75 * 9.009e-06;

TEST(GpsSimulator, WalksUpALineTurnsAndComesBackOnTheNext) {
  GpsSimulator simulator;
  simulator.headingDeg = 0;
  Geodetic place;
  for (int fix = 1; fix <= 26; ++fix) {
    // The step adds the whole walk so far to the place it is given, so the place is reset before
    // each call. After 26 steps it is 26 * 0.75 = 19.5 m north.
    place = {48, 9};
    ASSERT_TRUE(SimulateGpsStep(simulator, true, place)) << fix;
  }
  EXPECT_DOUBLE_EQ(place.latitude, 48 + 26 * kStepDeg);
  place = {48, 9};
  EXPECT_FALSE(SimulateGpsStep(simulator, true, place));
  EXPECT_DOUBLE_EQ(place.latitude, 48 + 25 * kStepDeg);
  EXPECT_DOUBLE_EQ(place.longitude, 9 + 9.009e-06) << "a metre further east";
  place = {48, 9};
  EXPECT_TRUE(SimulateGpsStep(simulator, false, place));
  EXPECT_DOUBLE_EQ(place.latitude, 48 + 25 * kStepDeg) << "standing while not logging";
}

TEST(GpsSimulator, RecordsTheMovedLinesInPlaceOfThoseThatCame) {
  Rig rig({.settings =
               [](Settings& s) {
                 s.instrumentEnabled = false;
                 s.gpsEnabled = true;
               },
           .preparations = {{"switch-on", "gpsSimulator"}}});
  rig.StartLogging();
  const bench::Epoch still = {.place = {}, .utcSeconds = 45000};
  const std::string lines = bench::ReceiverLines(GpsInputType::GGA, still);
  const std::string line = lines.substr(0, lines.find('\n') + 1);
  // The moved line is made when its handler runs, so it has the tick of then, not of its '$'.
  constexpr int kLineTakesMs = 30;
  rig.Advance(1000);
  rig.FromGps(line.substr(0, 10));
  // Splits the line in time, so that the tick of its start and the tick of its end differ by 30 ms
  // and the first trailer shows which was used.
  rig.Advance(kLineTakesMs);
  rig.FromGps(line.substr(10));
  const platform::Tick handled = rig.Now();
  for (int fix = 2; fix <= 28; ++fix) {
    rig.Advance(1000);
    rig.FromGps(line);
  }
  EXPECT_THAT(rig.RecordsOf("!").front(), testing::EndsWith(Format("%10u", handled)));
  std::vector<std::string> recorded;
  for (const std::string& record : rig.RecordsOf("@#")) {
    // '@' opens a line and '#' continues it. The index of the last character that is no blank
    // equals the length of the text after the mark, so the padding falls away.
    if (record[0] == '@') recorded.emplace_back();
    recorded.back() += record.substr(1, record.find_last_not_of(' '));
  }
  // 28 lines went in, and the 27th is the one that turns.
  ASSERT_THAT(recorded, SizeIs(27)) << "the line on which the walk turns is left out";
  for (const std::string& moved : recorded) {
    EXPECT_TRUE(HasGoodChecksum(moved)) << moved;
    EXPECT_EQ(moved.size(), line.size() - 2) << moved;
    EXPECT_EQ(moved.substr(0, 17), line.substr(0, 17)) << "the time is as it came";
  }
  EXPECT_LT(recorded[0], recorded[25]) << "northwards";
}

}  // namespace
}  // namespace kuv

/*
 * Feeds GPS sentences to the position handler and checks where the sensor is stored and how the
 * status lights are painted. A fix is written into the shared sentence record with its tick, and
 * the handler leaves its results in the global track store and the logging window, where the tests
 * read them.
 */
#include "bench/receivers/gps.h"
#include "core/gps_sentence_table.h"
#include "core/run_state.h"
#include "core/status_panel.h"
#include "core/text.h"
#include "core/windows.h"
#include "positioning/gps_fix.h"
#include "positioning/positioning.h"
#include "positioning/sensor_offset.h"
#include "positioning/sentence_check.h"
#include "positioning/track_store.h"
#include "support/fixtures.h"

namespace kuv {

// Stands in kuv itself because googletest finds it through the argument's namespace; inside the
// unnamed one it would be missed.
void PrintTo(const GroundPoint& point, std::ostream* out) {
  *out << "(" << point.easting << ", " << point.northing << ")";
}

namespace {

using testing::ElementsAre;

// Grid positions in metres, which are the working unit here.
class PositionHandler : public ScreenTest {
 protected:
  PositionHandler() {
    gSettings.gpsInputType = GpsInputType::LLK;
    SetGpsSentenceTable();
    ShowLoggingWindow();
    gLogging.loggingActive = true;
    // std::tie holds references, so the globals themselves are reset. The buffers are prepared
    // after that, or the reset would undo them.
    std::apply([](auto&... records) { (Reset(records), ...); }, std::tie(gGpsFix, gTrackStore, gPathHistory));
    PrepareTrackBuffers();
  }

  void Fix(double easting, double northing, int satellites = 8) {
    tick_ += 1000;
    gGpsSentence.text =
        Line(Format("GPLLK,120000.00,122126,%.3f,M,%.3f,M,3,%02d,1.0,0.0,M", easting, northing, satellites));
    gGpsSentence.tick = tick_;
    LoggingOnGpsSentence();
  }

  static std::string Line(const std::string& body) {
    const std::string line = bench::Nmea(body);
    return line.substr(0, line.size() - 2);
  }

  static void Go() {
    gLogging.state = LOG_LOGGING;
    gPathHistory = {};
  }

  static platform::Color CentreOf(const platform::Rect& light) {
    return platform::Canvas(gAppWindows.logging)
        .Pixel({(light.left + light.right) / 2, (light.top + light.bottom) / 2});
  }

 private:
  platform::Tick tick_ = 1000000;
};

TEST_F(PositionHandler, ATowedSensorsPathBeginsAtTheLastPositionBeforeGoOrElseAtTheFirst) {
  gSettings.gpsOffsetY = 2;
  Fix(10, 0);
  Go();
  // One unit of path is shorter than the tow of 2, so the path is extended straight back: 1 - 2
  // gives -1.
  Fix(10, 1);
  EXPECT_THAT(gTrackStore.positions, ElementsAre(GroundPoint{10, -1}));

  // Forgetting the last fix takes away the start of the path, so the next one stores the antenna's
  // own place.
  gGpsFix = {};
  gTrackStore = {};
  Go();
  Fix(10, 0);
  Fix(10, 1);
  EXPECT_THAT(gTrackStore.positions, ElementsAre(GroundPoint{10, 0}, GroundPoint{10, -1}));
}

TEST_F(PositionHandler, TheThirdFarFixInARowStartsAFreshPath) {
  gSettings.gpsOffsetY = 2;
  Go();
  for (const double northing : {0, 1, 2}) Fix(0, northing);
  // Three positions are stored so far. The far fixes at northing 2 and 3 are dropped; the third
  // begins a path at 4, so the one after it lies at 5 - 2 = 3.
  for (const double northing : {2, 3, 4}) Fix(5000, northing);
  EXPECT_EQ(gTrackStore.positionCount, 4) << "two far ones dropped";
  EXPECT_EQ(gTrackStore.positions.back(), (GroundPoint{5000, 4}));
  Fix(5000, 5);
  EXPECT_EQ(gTrackStore.positions.back(), (GroundPoint{5000, 3})) << "not on the way back to the old place";
}

TEST_F(PositionHandler, TheStatusGoesToTheTwoLightsByTurnsAndIsRedForTooFewSatellites) {
  constexpr platform::Color kGreen = platform::Rgb(0, 255, 0);
  constexpr platform::Color kRed = platform::Rgb(255, 0, 0);
  const StatusPanel& panel = gStatusPanel;
  Fix(0, 0);
  EXPECT_EQ(CentreOf(panel.gpsLightA), platform::kWhite);
  EXPECT_EQ(CentreOf(panel.gpsLightB), kGreen);
  // Four satellites are too few while gpsWarning is on; the same number gives green once it is
  // off.
  Fix(0, 1, 4);
  EXPECT_EQ(CentreOf(panel.gpsLightA), kRed);
  EXPECT_EQ(CentreOf(panel.gpsLightB), platform::kWhite);
  gSettings.gpsWarning = false;
  Fix(0, 2, 4);
  EXPECT_EQ(CentreOf(panel.gpsLightB), kGreen);
}

}  // namespace
}  // namespace kuv

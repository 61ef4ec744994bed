/*
 * Checks the map's scrolling, recentring, scaling and saving by comparing pixels: an image built
 * up fix by fix has to equal one drawn from scratch. Fixes go first into the track store and then
 * to the map view, and the tests read back the window's bitmap and the global view. Because these
 * records are shared globals, the fixture resets them before a test and stops positioning after
 * it. A screen has to be set up and the map anchored before a fix is recorded, and a comparison
 * has to name the antenna position drawn last.
 */
#include "positioning/map_view.h"

#include <random>
#include <set>
#include <vector>

#include "core/defaults.h"
#include "core/drawing_kit.h"
#include "core/run_state.h"
#include "core/screen_metrics.h"
#include "core/windows.h"
#include "positioning/external_positions.h"
#include "positioning/map_grid.h"
#include "positioning/positioning.h"
#include "positioning/sensor_offset.h"
#include "positioning/track_store.h"
#include "support/fixtures.h"

namespace kuv {
namespace {

using platform::Bitmap;
using platform::Point;

constexpr GroundPoint kOrigin = {512345.25, 5432109.87};

GroundPoint Ahead(double east, double north) { return {kOrigin.easting + east, kOrigin.northing + north}; }

class MapTest : public ScreenTest {
 protected:
  // The map works on globals that outlive a test, so a view, grid or track left by an earlier one
  // would otherwise show up in this one's pixels.
  MapTest() {
    Reset(gMapView);
    Reset(gMapGrid);
    Reset(gTrackStore);
    Reset(gExternalPositions);
    Reset(gPathHistory);
  }
  ~MapTest() override { StopPositioning(); }

  // A run with the map shown, on a screen with this client area.
  static void ShowMap(platform::Size client = {480, 604}) {
    // Order matters: the client size gives the metrics, and the run that anchors the map starts
    // once settings and window stand.
    gScreenMetrics = ComputeScreenMetrics(client, 14);
    DeriveSettings();
    gLogging.mapShown = true;
    ShowLoggingWindow();
    StartRun();
  }

  // Whose first position lies at kOrigin.
  static void StartRun() {
    // Stopping first lets a test call this again in a loop with a fresh track. A failed assertion
    // leaves just this function, so the caller goes on.
    StopPositioning();
    ASSERT_GT(PrepareTrackBuffers(), 0);
    AnchorMap(kOrigin);
  }

  // A fix while recording, with the sensor at the antenna.
  static void Record(GroundPoint antenna) {
    // The store is filled before the map is updated, because the update draws saved marks out of
    // the store; a position that is merely appended stays invisible until the next update.
    AppendTrackPosition(antenna);
    UpdateMapPosition(antenna);
  }

  static Bitmap Map() { return PixelsOf(gLogWindows.curve); }

  // Whether the map shows what a full redraw shows, with the cursor at the antenna, which is where it was drawn.
  // The map is put back as it was.
  static testing::AssertionResult IsAsRedrawn(GroundPoint antenna) {
    // The live pixels are copied before the save, and the map is restored before the comparison,
    // so a mismatch leaves it as it was for the next fix. RedrawMap forgets the cursor, hence the
    // extra update; an antenna other than the last drawn one would make the images differ by a
    // cursor.
    const Bitmap live = Map();
    SaveOrRestoreMapImage(MapImage::SAVE);
    RedrawMap();
    UpdateMapPosition(antenna);
    const Bitmap redrawn = Map();
    SaveOrRestoreMapImage(MapImage::RESTORE);
    if (live == redrawn) return testing::AssertionSuccess();
    // Goes row by row from the top, so the report names the first pixel that differs, with both
    // colours in hex.
    for (int y = 0; y < live.size.height; ++y)
      for (int x = 0; x < live.size.width; ++x)
        if (const std::size_t at = y * live.size.width + x; live.pixels[at] != redrawn.pixels[at])
          return testing::AssertionFailure() << "at " << x << ", " << y << std::hex << " the map has "
                                             << live.pixels[at] << " and a redraw " << redrawn.pixels[at];
    return testing::AssertionSuccess();
  }

  static platform::Color PixelAt(Point at) { return platform::Canvas(gLogWindows.curve).Pixel(at); }

  // Map pixels count from a fixed origin while the view moves over them, so the view's corner is
  // subtracted: with viewLeft 229, map pixel 456 is window column 227.
  static Point CursorInWindow(GroundPoint antenna) {
    const Point pixel = MapPixelOf(antenna);
    return {pixel.x - gMapView.viewLeft, pixel.y - gMapView.viewTop};
  }
};

TEST_F(MapTest, MapPixelsAreTruncatedTowardZeroFromTheOrigin) {
  ShowMap();
  ASSERT_EQ(gMapView.centreX, 228);
  ASSERT_EQ(gMapView.pixelsPerUnit, double{45.6F});  // 456 pixels across 10 units, in single precision
  EXPECT_EQ(MapPixelOf(kOrigin), (Point{228, 228}));
  EXPECT_EQ(MapPixelOf(Ahead(1, 2)), (Point{273, 136}));       // 273.59..., 136.80...
  EXPECT_EQ(MapPixelOf(Ahead(-10, 10)), (Point{-227, -227}));  // -227.99..., where rounding down gives -228
  // A hundredth of a unit is 0.456 pixels. Rows grow downwards, so going south adds to y: 227.54
  // and 228.46 both lose their fraction.
  EXPECT_EQ(MapPixelOf(Ahead(-0.01, -0.01)), (Point{227, 228}));
}

TEST_F(MapTest, TheFirstPositionIsDrawnAtTheCentreWithTheGridAndItsMarker) {
  ShowMap();
  Record(kOrigin);
  const int centre = gMapView.centreX;
  EXPECT_EQ(PixelAt({centre, centre}), gSettings.currentPosColor);
  EXPECT_EQ(PixelAt({centre + 3, centre + 3}), gSettings.savedPosColor);
  EXPECT_EQ(PixelAt({ToPixel(gMapGrid.columns.front()), 3}), platform::kLightGrey);
  EXPECT_EQ(PixelAt({3, ToPixel(gMapGrid.rows.back())}), platform::kLightGrey);
  EXPECT_EQ(PixelAt({centre + 20, centre + 20}), platform::kWhite);
  EXPECT_TRUE(IsAsRedrawn(kOrigin));
}

TEST_F(MapTest, APositionWellInsideMovesOnlyTheCursor) {
  ShowMap();
  Record(kOrigin);
  // 1.5 units are 68 pixels, which puts the cursor at column 296 of 456, far enough from the edges
  // for the view's corner to stay at 0, 0.
  Record(Ahead(1.5, -1));
  EXPECT_EQ(gMapView.viewLeft, 0);
  EXPECT_EQ(gMapView.viewTop, 0);
  EXPECT_TRUE(IsAsRedrawn(Ahead(1.5, -1)));
}

TEST_F(MapTest, APositionNearAnEdgeScrollsItToTheReanchorDistance) {
  struct Case {
    const char* edge;
    double east, north;
    bool alongX;
    bool far;  // the position ends up that distance from the right or bottom edge, else from the left or top
  };
  ShowMap();
  // Going east, 4.5 units are 205 pixels and put the cursor at column 433 of 456, close to the
  // edge. South counts as far just as east does, because rows grow downwards.
  for (const Case test : {Case{"east", 4.5, 0, true, true},
                          {"west", -4.5, 0, true, false},
                          {"north", 0, 4.5, false, false},
                          {"south", 0, -4.5, false, true}}) {
    // A fresh run puts the view back at its start, so a case does not inherit the scroll of the
    // one before.
    StartRun();
    Record(kOrigin);
    Record(Ahead(test.east / 2, test.north / 2));
    Record(Ahead(test.east, test.north));
    const Point cursor = CursorInWindow(Ahead(test.east, test.north));
    const int side = test.alongX ? gMapView.viewRight - gMapView.viewLeft : gMapView.viewBottom - gMapView.viewTop;
    const int reanchor = gSettings.mapReanchorDistance;
    EXPECT_EQ(test.alongX ? cursor.x : cursor.y, test.far ? side - reanchor : reanchor) << test.edge;
    // The scroll has to leave the other axis alone. centreX serves for both axes, since on this
    // screen the origin lies at 228, 228.
    EXPECT_EQ(test.alongX ? cursor.y : cursor.x, gMapView.centreX) << test.edge;
    EXPECT_TRUE(IsAsRedrawn(Ahead(test.east, test.north))) << test.edge;
  }
}

// A walk to and fro over a field of lines, with a few external positions on it, scrolls the map in all four
// directions; each scroll copies the image and draws only the strip that it uncovers.
struct Walker {
  platform::Size client;
  int savedMarkStyle;
  int externalMarkStyle;
};

class MapWalk : public MapTest, public testing::WithParamInterface<Walker> {};

TEST_P(MapWalk, AfterScrollsInAllDirectionsTheMapIsAsAFullRedrawDrawsIt) {
  gSettings.savedMarkStyle = GetParam().savedMarkStyle;
  gSettings.externalMarkStyle = GetParam().externalMarkStyle;
  ShowMap(GetParam().client);
  gSettings.gridInterval = 0.85F;
  ComputeGridLines();
  // East runs from -3 to 8.7 and north cycles through seven rows from -6 to 13.8, so the walk
  // meets marks that it has to uncover. The screen index is rebuilt once the list is complete and
  // marked as loaded.
  for (int i = 0; i < 40; ++i) gExternalPositions.positions.push_back(Ahead(i * 0.3 - 3, (i % 7) * 3.3 - 6));
  gExternalPositions.loaded = true;
  RebuildExternalScreenIndex();

  // Markers land at every offset from the edges of the strips.
  std::mt19937 random(7);
  std::uniform_real_distribution jitter(-0.05, 0.05);
  std::vector<GroundPoint> walk;
  for (int line = 0; line < 12; ++line)
    for (int step = 0; step <= 80; ++step)
      walk.push_back(Ahead(line * 0.45 + jitter(random), (line % 2 != 0 ? 80 - step : step) * 0.3 + jitter(random)));
  // The last line is odd and so ends near 4.95 east, 0 north. From there this leg goes west to -10
  // and up to 5 north, which brings the westward scrolls.
  for (int step = 1; step <= 100; ++step) walk.push_back(Ahead(5 - step * 0.15, step * 0.05 + jitter(random)));

  std::set<std::pair<bool, bool>> scrolled;  // along x or y, and forwards
  for (std::size_t i = 0; i < walk.size(); ++i) {
    const Point before = {gMapView.viewLeft, gMapView.viewTop};
    Record(walk[i]);
    if (gMapView.viewLeft != before.x) scrolled.insert({true, gMapView.viewLeft > before.x});
    if (gMapView.viewTop != before.y) scrolled.insert({false, gMapView.viewTop > before.y});
    // A comparison costs a full redraw, so it is made where the view moved, at every 50th position
    // and at the end. The assertion stops the walk at the first mismatch, since later scrolls
    // would copy an image that is already wrong.
    if (gMapView.viewLeft != before.x || gMapView.viewTop != before.y || i % 50 == 0 || i + 1 == walk.size()) {
      ASSERT_TRUE(IsAsRedrawn(walk[i])) << "position " << i;
    }
  }
  // Two axes in two directions give four pairs; fewer would mean that the walk had left a
  // direction untried.
  EXPECT_EQ(scrolled.size(), 4U);
}

INSTANTIATE_TEST_SUITE_P(Screens, MapWalk,
                         testing::Values(Walker{{240, 320}, 0, 5}, Walker{{320, 240}, 3, 2}, Walker{{480, 604}, 4, 4},
                                         Walker{{640, 444}, 5, 3}, Walker{{480, 764}, 1, 5}),
                         [](const auto& walker) {
                           // Names must be unique within the suite, and the five client sizes
                           // differ, so a size such as 240x320 is enough.
                           const platform::Size client = walker.param.client;
                           return std::to_string(client.width) + "x" + std::to_string(client.height);
                         });

TEST_F(MapTest, AJumpRecentresTheMapAndDrawsAllThatLiesThere) {
  ShowMap();
  for (int step = 0; step <= 4; ++step) Record(Ahead(step * 0.5, 0));
  // 200 units are 9120 pixels, far more than a view, so nothing of the old image can be reused,
  // and the way back has to draw the first marks again from the store.
  Record(Ahead(200, 0));
  Record(Ahead(201, 1));  // and back
  Record(Ahead(2.5, 0.5));
  EXPECT_EQ(CursorInWindow(Ahead(2.5, 0.5)), (Point{gMapView.centreX - 1, gMapView.centreY - 1}));
  EXPECT_EQ(PixelAt(CursorInWindow(Ahead(1.5, 0))), gSettings.savedPosColor);
  EXPECT_TRUE(IsAsRedrawn(Ahead(2.5, 0.5)));
}

TEST_F(MapTest, PositionsStoredWhileTheMapStoodStillAppearWithTheNext) {
  ShowMap();
  Record(kOrigin);
  SaveOrRestoreMapImage(MapImage::SAVE);
  // Four positions go to the store without a map update. The mark probed below, at 0.8, 0.2, is
  // the second of them, so it can show only if the next update draws the ones it missed.
  for (int step = 1; step < 5; ++step) AppendTrackPosition(Ahead(step * 0.4, step * 0.1));
  SaveOrRestoreMapImage(MapImage::RESTORE);
  Record(Ahead(2, 0.5));
  EXPECT_EQ(PixelAt(CursorInWindow(Ahead(0.8, 0.2))), gSettings.savedPosColor);
  EXPECT_TRUE(IsAsRedrawn(Ahead(2, 0.5)));
}

TEST_F(MapTest, TheFirstPositionAfterTheMapIsShownAgainKeepsWhatItShowed) {
  ShowMap();
  gLogging.mapShown = false;
  // These thirty positions end at 14.5. The rebuild centres the view there, which then shows about
  // 9.5 to 19.5, so the mark at 10 is in sight and the fix at 15 must not wipe it.
  for (int step = 0; step < 30; ++step) AppendTrackPosition(Ahead(step * 0.5, 0));
  gLogging.mapShown = true;
  RebuildTrackScreenIndex(TrackRebuild::MAP_SHOWN);
  RedrawMap();
  Record(Ahead(15, 0.5));
  EXPECT_EQ(PixelAt(CursorInWindow(Ahead(10, 0))), gSettings.savedPosColor);
  EXPECT_TRUE(IsAsRedrawn(Ahead(15, 0.5)));
}

TEST_F(MapTest, ShowingTheMapAgainBringsTheLastPositionIntoViewOnlyWhenItIsNotInside) {
  ShowMap();
  struct Case {
    double east;
    Point viewTopLeft;
  };
  // 456 pixels of view at 45.6 a unit: the right edge lies 5 units east of the origin. A new centre lies 227
  // pixels from the view's top left corner.
  for (const auto [east, viewTopLeft] : {Case{4.9, {0, 0}}, {5.01, {456 - 227, 1}}, {-6, {-45 - 227, 1}}}) {
    StartRun();
    // Appending alone does not move the view, so the rebuild decides. 4.9 gives pixel 451, still
    // inside; 5.01 gives 456, one past the last column; -6 gives -45.6, truncated to -45. The row
    // is 228 throughout, hence 228 - 227 = 1 after recentring.
    AppendTrackPosition(Ahead(east, 0));
    RebuildTrackScreenIndex(TrackRebuild::MAP_SHOWN);
    EXPECT_EQ((Point{gMapView.viewLeft, gMapView.viewTop}), viewTopLeft) << east;
  }
}

TEST_F(MapTest, AfterAChangeOfScaleTheLastPositionKeepsItsPlaceInTheWindow) {
  ShowMap();
  for (int step = 0; step <= 12; ++step) Record(Ahead(step * 0.3, step * -0.2));
  const Point before = CursorInWindow(Ahead(3.6, -2.4));
  // The place was taken once, before the first change, so a shift at one scale is not hidden by
  // the next. The repeated 7 checks that applying an unchanged scale moves nothing.
  for (const int scale : {20, 7, 7}) {
    gSettings.mapScale = scale;
    ApplyMapScale();
    RebuildTrackScreenIndex(TrackRebuild::SCALE_CHANGED);
    EXPECT_EQ(CursorInWindow(Ahead(3.6, -2.4)), before) << scale;
  }
}

TEST_F(MapTest, SavingTwicePutsTheHeldImageBackAndARestoreBringsBackItsCursor) {
  ShowMap();
  Record(kOrigin);
  Record(Ahead(1, 1));
  const Bitmap saved = Map();
  SaveOrRestoreMapImage(MapImage::SAVE);
  // The wiped map must not replace the held image: a second save, made while one is held, brings
  // that image back instead of storing the blank one.
  ClearMapArea();
  SaveOrRestoreMapImage(MapImage::SAVE);
  EXPECT_TRUE(Map() == saved);
  RedrawMap();  // which forgets the cursor
  SaveOrRestoreMapImage(MapImage::RESTORE);
  EXPECT_TRUE(Map() == saved);
  // Drawing this fix has to remove the restored cursor at 1, 1. Had the restore brought back the
  // pixels alone, a stale cursor would remain and differ from the redraw.
  Record(Ahead(1.5, 1));
  EXPECT_TRUE(IsAsRedrawn(Ahead(1.5, 1)));
}

}  // namespace
}  // namespace kuv

/*
 * Drives the program through a simulated rig and checks how the commands treat the map and the
 * profile, mostly by comparing pictures of the curve window. Walk feeds in positions and
 * instrument frames, and Follows tells from two pictures whether the view moved with them. A rig
 * keeps its state from one step to the next, so the order of keys matters: a command left open
 * would spoil the checks after it.
 */
#include <fstream>

#include "bench/instruments/qzvq7.h"
#include "bench/receivers/gps.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;
using testing::IsEmpty;

// Controls of the ASCII parameter dialog in which the test chooses the kind of coordinates and the
// column of the easting.
constexpr int kAsciiCoordinates = 888;
constexpr int kEastColumn = 889;
constexpr platform::Color kCursor = platform::Rgb(0, 0, 255);

// A second apart, so that each is taken, and each a few metres on from the one before. The instrument, when
// there is one, goes on sending, or else its silence would end the run.
void Walk(Rig& rig, int seconds, bool instrument = true) {
  // Static, so place and time go on from one call to the next, even in another rig: a first walk
  // of 2 sends seconds 0 and 1, and the next begins at 2.
  static double second = 0;
  for (const double end = second + seconds; second < end; ++second) {
    rig.Advance(1000);
    if (instrument) rig.FromInstrument(kFrame);
    const std::string lines = ReceiverLines(GpsInputType::GGA, {.place = WalkedPlace(second), .utcSeconds = second});
    // Passes on just the first line, with its line feed. Were there no line feed, npos + 1 would
    // wrap to 0 and nothing would be sent.
    rig.FromGps(lines.substr(0, lines.find('\n') + 1));
  }
}

void PutFileOfPoints(Rig& rig) {
  const std::filesystem::path folder = rig.device.Storage() / "My Documents";
  std::filesystem::create_directories(folder);
  // The stream is a temporary, so the file is written and closed by the end of this statement,
  // before a command opens it.
  std::ofstream(folder / "points.txt") << "9.0001 48.1001\n";
}

// Any difference in the picture counts as following. Each call also walks two seconds further, so
// asking changes the rig's state.
bool Follows(Rig& rig, bool instrument) {
  const Picture before = rig.Look("CurveWnd");
  Walk(rig, 2, instrument);
  return !(rig.Look("CurveWnd") == before);
}

TEST(ViewCommands, EveryWayOutOfACommandLetsTheMapFollowThePositionsAgain) {
  for (const bool instrument : {false, true}) {
    // Without an instrument there is no profile, and Toggle View is refused.
    const std::vector<std::string> waysOut = {instrument ? "T T" : "T",
                                              "E Escape",
                                              "M Escape",
                                              "S Escape",
                                              "S Return",
                                              "P Return",
                                              "B Escape",
                                              "W Escape",
                                              "N Escape",
                                              "C Escape",
                                              "L Escape",
                                              "I Escape",
                                              "A Escape",
                                              "A O",
                                              "R C",
                                              "K Escape",
                                              "O N",
                                              "X N"};
    Rig rig({.settings = instrument ? WithGps : GpsOnly});
    PutFileOfPoints(rig);
    rig.OpenFile();
    rig.Keys("E Return");  // a warning, before the first position
    EXPECT_TRUE(Follows(rig, instrument));
    for (const std::string& keys : waysOut) {
      // Each entry both opens and leaves its command. With an instrument, "T T" goes to the
      // profile and back, so that the map is what Follows looks at.
      rig.Keys(keys);
      EXPECT_TRUE(Follows(rig, instrument)) << "after " << keys;
    }
    rig.Press("Menu");
    // Positions go on arriving here, but the picture must hold still until the menu is gone.
    EXPECT_FALSE(Follows(rig, instrument)) << "under the open menu";
    rig.Press("Hide Menu");
    EXPECT_TRUE(Follows(rig, instrument)) << "after Hide Menu";
    for (const std::string item : {"New Line", "Scale Map", "Comment"}) {
      rig.Press("Menu");
      rig.Press(item);
      EXPECT_FALSE(Follows(rig, instrument)) << "under the dialog of " << item;
      rig.Keys("Escape");
      EXPECT_TRUE(Follows(rig, instrument)) << "after " << item << " from the menu";
    }
    rig.Keys("E");
    rig.Type("points.txt");
    rig.Keys("Return Return");
    EXPECT_TRUE(Follows(rig, instrument)) << "after a file that is no survey data file";
    rig.Keys("I");
    rig.Type("points.txt");
    rig.Keys("Return Return Return");
    EXPECT_TRUE(Follows(rig, instrument)) << "after loading a file";
  }
}

TEST(ViewCommands, AFileOfPointsCanBeLoadedAfterTheFirstPositionAndLeavesTheProfileAsItWas) {
  for (const std::string screen : kScreenSizes) {
    SCOPED_TRACE(screen);
    Rig rig({.screen = screen, .settings = WithGps});
    PutFileOfPoints(rig);
    rig.StartLogging();
    rig.FromInstrument(kFrame + QzVq7FrameOf(kVertical, 300, 5));
    rig.Keys("Return T");
    // Kept for the comparison after the load. The walk in between sends two more instrument
    // frames, and these must not alter the profile either.
    const Picture profile = rig.Look("CurveWnd");
    rig.Keys("I");
    EXPECT_TRUE(rig.Sees("WARNING")) << "before the first position";
    rig.Keys("Return");
    Walk(rig, 2);

    rig.Keys("I");
    rig.Type("points.txt");
    rig.Keys("Return");
    EXPECT_TRUE(rig.Sees("ASCII File Parameters"));
    EXPECT_THAT(rig.Misfits(), IsEmpty());
    EXPECT_TRUE(rig.Sees("Longitude"));
    rig.Choose(kAsciiCoordinates, "UTM meters");
    EXPECT_TRUE(rig.Sees("Easting"));
    rig.Choose(kEastColumn, "Column 3");
    rig.Press("OK");
    EXPECT_TRUE(rig.Sees("INFORMATION"));
    rig.Keys("Return");
    EXPECT_TRUE(rig.Look("CurveWnd") == profile);
    // The saved column counts from zero, so "Column 3" is stored as 2.
    EXPECT_EQ(rig.SavedSettings().asciiEastColumn, 2);

    rig.Press("Menu");
    EXPECT_TRUE(rig.Sees("Remove ASCII File"));
    rig.Press("Remove ASCII File");
    // The menu is opened afresh, because its entry depends on whether a file is loaded.
    rig.Press("Menu");
    EXPECT_TRUE(rig.Sees("ASCII File"));
    rig.Keys("Escape");
  }
}

TEST(ViewCommands, TheProfileComesBackFromTheMapAsItWasAndTheMapTakesANewScale) {
  Rig rig({.settings = WithGps});
  rig.StartLogging();
  Walk(rig, 2);
  rig.FromInstrument(kFrame + QzVq7FrameOf(kVertical, 300, 5));
  rig.Keys("Return T");
  const Picture profile = rig.Look("CurveWnd");
  const int beeps = rig.Beeps();
  rig.Keys("T");
  EXPECT_FALSE(rig.Sees("Please Wait...")) << "once the map is drawn";
  EXPECT_EQ(rig.Beeps(), beeps + 2);
  const Picture map = rig.Look("CurveWnd");
  rig.Keys("S");
  rig.Type("20");
  rig.Keys("Return");
  EXPECT_TRUE(rig.Sees("S:   20m"));
  EXPECT_FALSE(rig.Look("CurveWnd") == map) << "a finer grid";
  rig.Keys("T");
  EXPECT_TRUE(rig.Look("CurveWnd") == profile);
}

// The redraw of a long track holds the screen up, so its notice has to be on the display before it begins.
TEST(ViewCommands, PutPleaseWaitOnTheDisplayBeforeTheMapIsDrawn) {
  Rig rig({.settings = WithGps});
  rig.StartLogging();
  Walk(rig, 2);
  rig.Keys("Return T");
  // Looks for one wait at which the notice was among the texts and the display had caught up with
  // the drawing. The text alone would not do: it could be drawn and still not be visible.
  const auto noticeShown = [&rig] {
    for (const Operator::AtWait& wait : rig.SeenAtWaits("LoggingWnd"))
      if (testing::Value(wait.texts, testing::Contains("Please Wait...")) && wait.displayed == wait.drawn) return true;
    return false;
  };
  rig.WatchWaits();
  rig.Keys("T");
  EXPECT_TRUE(noticeShown()) << "on the way to the map";
  // Watching starts again, so that the notice found below belongs to the new scale and not to the
  // toggle before it.
  rig.WatchWaits();
  rig.Keys("S");
  rig.Type("40");
  rig.Keys("Return");
  EXPECT_TRUE(rig.Sees("S:   40m"));
  EXPECT_TRUE(noticeShown()) << "at a new scale";
}

}  // namespace
}  // namespace kuv

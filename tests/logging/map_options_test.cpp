/*
 * Drives the map options window of the running program through a Rig, by taps on control numbers
 * and by key presses, and judges it by the texts on screen, by pictures and by the stored
 * settings. Two tests start a run first and feed positions with Walk, so that there is a drawn map
 * or profile for the options to cover and give back. A picture taken before a change is the
 * reference for later ones, so the order of looks, keys and positions matters.
 */
#include <algorithm>

#include "bench/instruments/qzvq7.h"
#include "bench/receivers/gps.h"
#include "core/text.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;
using platform::Rgb;
using testing::Contains;
using testing::IsEmpty;

constexpr const char* kTitle = "Map Display Options";
constexpr int kOk = 332;
constexpr int kSavedColor = 335;
// Styles count from 0 within each group of ten: 350 + 13 is control 363, the track's style 3, and
// 350 + 25 is 375, the external positions' style 5.
constexpr int kFirstStyle = 350;  // of the current position; the track's from 360, the external positions' from 370

std::string GgaAt(double second) {
  const std::string lines = ReceiverLines(GpsInputType::GGA, {.place = WalkedPlace(second), .utcSeconds = second});
  // Keeps the first sentence with its line end, which the + 1 includes. Without a line end find
  // gives npos, npos + 1 wraps to 0 and the result is empty.
  return lines.substr(0, lines.find('\n') + 1);
}

// A second apart, so that each position is taken. The instrument, when there is one, goes on sending, or else its
// silence would end the run.
void Walk(Rig& rig, int from, int to, bool instrument) {
  // Both ends count, so 1 to 3 sends three positions. The next walk of the same run goes on from
  // 4, which keeps place and time moving forward.
  for (int second = from; second <= to; ++second) {
    rig.Advance(1000);
    if (instrument) rig.FromInstrument(kFrame);
    rig.FromGps(GgaAt(second));
  }
}

std::int64_t CountOf(const Picture& picture, platform::Color color) {
  return std::ranges::count(picture.pixels, color);
}

TEST(MapOptions, FitsEveryScreenWithItsColourChooser) {
  for (const char* screen : kScreenSizes) {
    SCOPED_TRACE(screen);
    Rig rig({.screen = screen});
    rig.Keys("M");
    EXPECT_TRUE(rig.Sees(kTitle));
    EXPECT_THAT(rig.Texts(), testing::IsSupersetOf({"Current", "Saved", "External", "Map Scale:", "10 meters",
                                                    "Grid Interval:", "1.50 meters", "Preview"}));
    EXPECT_THAT(rig.Misfits(), IsEmpty());
    rig.TapControl(kSavedColor);
    EXPECT_THAT(rig.Misfits(), IsEmpty());
    rig.Keys("Escape Escape");
    EXPECT_FALSE(rig.Sees(kTitle));
  }
}

TEST(MapOptions, TouchAloneAndKeysAloneMakeTheSameChanges) {
  const std::function<void(Rig&)> byTouch = [](Rig& rig) {
    rig.Press("Map Options");
    for (const int style : {kFirstStyle + 2, kFirstStyle + 10, kFirstStyle + 25}) rig.TapControl(style);
    rig.TapControl(kSavedColor);
    rig.Press("#ff9999");
    rig.Press("OK");
    rig.Press("OK");
  };
  // Tab stands on OK, Cancel, the three Color buttons and the three columns in turn, and the arrows choose a style.
  const std::function<void(Rig&)> byKeys = [](Rig& rig) {
    // From OK the three Tabs pass Cancel and the current position's Color button and stop at the
    // track's, where Return opens the chooser.
    rig.Keys("M Tab Tab Tab Return Up Return");
    rig.Keys("Tab Tab Down Down Down Tab Down Down Tab Up Up Up Up Return Tab O");
  };
  for (const auto& edit : {byTouch, byKeys}) {
    Rig rig;
    edit(rig);
    EXPECT_FALSE(rig.Sees(kTitle));
    const Settings saved = rig.SavedSettings();
    EXPECT_EQ(saved.currentMarkStyle, 2);
    EXPECT_EQ(saved.savedMarkStyle, 0);
    EXPECT_EQ(saved.externalMarkStyle, 5);
    EXPECT_EQ(saved.savedPosColor, Rgb(255, 153, 153));
    rig.Keys("M");
    EXPECT_THAT(rig.StateOf(kFirstStyle + 2), Contains("checked"));
    EXPECT_THAT(rig.StateOf(kOk), Contains("highlighted")) << "Tab went on from the last column to OK";
  }
}

TEST(MapOptions, CancelPutsTheColoursAndStylesBackAndSavesNothing) {
  Rig rig;
  rig.Keys("M");
  const Picture before = rig.Look();
  const Settings stored = rig.SavedSettings();
  rig.TapControl(kFirstStyle);
  rig.TapControl(kSavedColor);
  rig.Press("#ff9999");
  rig.Press("OK");
  EXPECT_FALSE(rig.Look() == before);
  rig.Keys("C M");
  EXPECT_TRUE(rig.Look() == before);
  // Escape has to undo a change as C does; 350 + 21 is the external positions' style 1.
  rig.TapControl(kFirstStyle + 21);
  rig.Keys("Escape M");
  EXPECT_TRUE(rig.Look() == before);
  EXPECT_EQ(rig.SavedSettings().savedMarkStyle, stored.savedMarkStyle);
  EXPECT_EQ(rig.SavedSettings().savedPosColor, stored.savedPosColor);
}

// The map options hide the logging screen, which is the only way back to a run and its open file.
TEST(MapOptions, GiveTheLoggingScreenBackInEveryRunAndTheMapInItsNewColours) {
  constexpr platform::Color kTrackBefore = Rgb(255, 0, 0);
  constexpr platform::Color kTrackAfter = Rgb(255, 153, 153);
  for (const bool instrument : {false, true}) {
    SCOPED_TRACE(instrument ? "with the instrument" : "GPS only");
    Rig rig({.settings = instrument ? WithGps : GpsOnly});
    rig.StartLogging();
    Walk(rig, 1, 3, instrument);
    rig.Keys("Return A");
    EXPECT_TRUE(rig.Sees(kTitle));
    // These positions arrive while the options are open, and they too must appear in the new
    // colour after OK.
    Walk(rig, 4, 6, instrument);
    rig.TapControl(kSavedColor);
    rig.Press("#ff9999");
    rig.Press("OK");
    rig.Keys("O");
    EXPECT_FALSE(rig.Sees(kTitle));
    const Picture redrawn = rig.Look("CurveWnd");
    // Not one pixel of the old colour may remain, which shows that the part of the track walked
    // before the change is redrawn too.
    EXPECT_EQ(CountOf(redrawn, kTrackBefore), 0);
    EXPECT_GT(CountOf(redrawn, kTrackAfter), 0);
    Walk(rig, 7, 8, instrument);
    EXPECT_FALSE(rig.Look("CurveWnd") == redrawn) << "the map follows the positions again";
    EXPECT_EQ(rig.Sees("250.00"), instrument);
    rig.Keys("G");
    EXPECT_TRUE(rig.Sees("Pause"));
  }
}

TEST(MapOptions, LeaveTheProfileAsItWas) {
  Rig rig({.settings = WithGps});
  rig.StartLogging();
  Walk(rig, 1, 2, true);
  rig.FromInstrument(kFrame + QzVq7FrameOf(kVertical, 300, 5));
  rig.Keys("Return T");
  const Picture profile = rig.Look("CurveWnd");
  rig.Keys("A");
  // Control 363 is the track's style 3, a change that the profile must not show but the settings
  // must keep.
  rig.TapControl(kFirstStyle + 13);
  rig.Keys("O");
  EXPECT_TRUE(rig.Look("CurveWnd") == profile);
  rig.Keys("A Escape");
  EXPECT_TRUE(rig.Look("CurveWnd") == profile);
  EXPECT_EQ(rig.SavedSettings().savedMarkStyle, 3);
}

}  // namespace
}  // namespace kuv

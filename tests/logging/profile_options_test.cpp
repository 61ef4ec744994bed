/*
 * Exercises the profile options window through a Rig: its rows on several programs and screens,
 * the same edits by touch, arrows and letters, and what OK and Cancel leave in the settings and in
 * the curve window. Where pictures are compared before and after, the keys sent between two looks
 * must lead back to the same view. The last test works in this process on the global logging state
 * instead, without a Rig.
 */
#include <algorithm>

#include "bench/instruments/qzvq7.h"
#include "core/run_state.h"
#include "logging/command_frame.h"
#include "logging/profile_options.h"
#include "support/fixtures.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;
using platform::Rgb;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kCombo = 770;
constexpr const char* kTitle = "Profile Display Options";

// Conductivities and in-phase values that differ, so that no curve hides another.
void Walk(Rig& rig) {
  std::string frames;
  // Forty equal frames are joined and handed over in one go.
  for (int i = 0; i < 40; ++i) frames += QzVq7Frame(kVertical, {0x8600, 0x8400, 0x9000, 0x7000, 0, 0});
  rig.FromInstrument(frames);
}

TEST(ProfileOptions, FitsEveryScreenWithTheRowsOfEveryModel) {
  struct Case {
    const char* program;
    const char* lastRow;
    const char* comboLabel;
  };
  for (const auto& [program, lastRow, comboLabel] : {Case{"kuv", "Inphase/Hor/", "Grid Lines"},
                                                     {"kuv-qz", "Inphase/Hor", "Grid Lines"},
                                                     {"kuv-jqvq7", "Channel 4/T", "Amplitude"},
                                                     {"kuv-jq", "Channel B", "Amplitude"},
                                                     {"kuv-jwx", "Sensor #6", nullptr},
                                                     {"kuv-wjk", "Sensor #2", nullptr},
                                                     {"kuv-dovel", "Sensor #4", nullptr}}) {
    for (const char* screen : kScreenSizes) {
      SCOPED_TRACE(std::string(program) + " " + screen);
      Rig rig({.program = program, .screen = screen});
      rig.Keys("P");
      EXPECT_THAT(rig.Misfits(), IsEmpty());
      // The number of stops before control 332 is not fixed here, so Tab is repeated until that
      // control reports a state, eight times at the most.
      for (int tabs = 0; tabs < 8 && rig.StateOf(332).empty(); ++tabs) rig.Keys("Tab");
      EXPECT_THAT(rig.Texts(), Contains(testing::StartsWith(lastRow)));

      rig.Keys("Tab Tab Return");
      EXPECT_TRUE(rig.Sees("Display Options Help"));
      EXPECT_THAT(rig.Misfits(), IsEmpty());
      rig.Keys("Return Tab");
      // The state of control 310 is empty where the combo box took the highlight, and not empty
      // where the program has no combo box and the first row took it.
      EXPECT_EQ(rig.StateOf(310).empty(), comboLabel != nullptr) << "Tab goes round to the combo box or the first row";
      EXPECT_TRUE(comboLabel == nullptr || rig.Sees(comboLabel));
    }
  }
}

TEST(ProfileOptions, TouchAloneAndKeysAloneMakeTheSameChanges) {
  const std::function<void(Rig&)> byTouch = [](Rig& rig) {
    for (const char* text : {"Profile Options", "Ch2", "5", "Show Profile", "Select Color", "#ff9999", "OK"})
      rig.Press(text);
    rig.Choose(kCombo, "Compressed");
    rig.Press("OK");
  };
  const std::function<void(Rig&)> byArrows = [](Rig& rig) {
    rig.Keys("P Tab Down Return Down Down Return Down Return Right Return");
    rig.Keys("Tab Tab Tab Tab Tab Tab Return Down Return Tab Tab Tab Tab Tab Return");
  };
  const std::function<void(Rig&)> byLetters = [](Rig& rig) { rig.Keys("P Tab 5 P S Right Return A Down Return O"); };
  for (const auto& edit : {byTouch, byArrows, byLetters}) {
    Rig rig({.program = "kuv-jqvq7"});
    edit(rig);
    EXPECT_FALSE(rig.Sees(kTitle));
    const Settings saved = rig.SavedSettings();
    // The edits touch the second channel, index 1 in these arrays: thickness 5, not shown, and a
    // new colour. The other channels must come out the same whichever way was used.
    EXPECT_THAT(saved.channelThickness, ElementsAre(2, 5, 4, 1, 2, 4, 3, 1));
    EXPECT_THAT(saved.channelShown, ElementsAre(true, false, true, true, true, true, true, true));
    EXPECT_EQ(saved.channelColor[1], Rgb(255, 153, 153));
    EXPECT_EQ(saved.profileDisplayMode, PROFILE_COMPRESSED);
  }
}

TEST(ProfileOptions, CancelKeepsNothingButTheSelectedRow) {
  Rig rig;
  rig.Keys("P Tab");
  const Picture before = rig.Look();
  rig.Keys("S Right Esc");
  EXPECT_TRUE(rig.Look() == before) << "a cancelled colour dialog changed something";
  // The first picture was taken after a Tab had selected a row. No Tab follows the P that reopens
  // the window here, so the pictures match only if that row is still selected and the other edits
  // are gone.
  rig.Keys("1 P S Right Return A Down Return C P");
  EXPECT_TRUE(rig.Look() == before);
}

TEST(ProfileOptions, OkRedrawsTheLineAndKeepsTheSecondPairOffForTheOnePairModel) {
  constexpr platform::Color kFirstConductivity = Rgb(0, 0, 255);
  constexpr platform::Color kFirstInphase = Rgb(255, 0, 0);
  constexpr platform::Color kSecondConductivity = Rgb(0, 255, 255);
  for (const QzVq7Model model : {QzVq7Model::ONE_PAIR, QzVq7Model::TWO_PAIRS}) {
    Rig rig({.settings = [model](Settings& s) { s.qzVq7Model = model; }});
    rig.StartLogging();
    Walk(rig);
    rig.Keys("Return R");
    Walk(rig);
    // Opening the options and leaving with OK must redraw the line even with no setting changed. R
    // has chosen the other range before, so the first conductivity's blue must be gone.
    rig.Keys("P O");
    const std::vector<platform::Color> pixels = rig.Look("CurveWnd").pixels;
    EXPECT_EQ(std::ranges::count(pixels, kFirstConductivity), 0);
    EXPECT_GT(std::ranges::count(pixels, kFirstInphase), 0);
    EXPECT_EQ(std::ranges::count(pixels, kSecondConductivity) > 0, model == QzVq7Model::TWO_PAIRS);
    rig.Keys("G");
    EXPECT_TRUE(rig.Sees("Log"));
  }
}

TEST(ProfileOptions, TheGridFollowsTheChosenRange) {
  Rig rig;
  rig.Keys("L");
  const Picture conductivityGrid = rig.Look("CurveWnd");
  // No reading is sent, so there is no curve to make the pictures differ. Down chooses the other
  // range, and Up below goes back to the first.
  rig.Keys("R A Down Return O");
  EXPECT_FALSE(rig.Look("CurveWnd") == conductivityGrid);
  rig.Keys("R A Up Return O");
  EXPECT_TRUE(rig.Look("CurveWnd") == conductivityGrid);
}

using ProfileOptionsCommand = ScreenTest;

// No window class of the options is registered in this process, so the window cannot be made.
TEST_F(ProfileOptionsCommand, ThatCannotMakeItsWindowLeavesTheLoggingScreenDrawing) {
  ShowLoggingWindow();
  gLogging.loggingActive = true;
  // The qualified name is needed: plain ProfileOptionsCommand is the fixture alias here, not the
  // function.
  RunInFrame(kuv::ProfileOptionsCommand);
  EXPECT_TRUE(gLogging.drawingEnabled);
}

}  // namespace
}  // namespace kuv

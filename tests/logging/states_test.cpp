/*
 * Takes the logging screen through its states, from an opened file through running, pause, menus
 * and questions to the end of a run, and watches what a silent connection leads to. Frames are fed
 * through a Rig, time moves by Advance, and results are read from the screen, the settings and the
 * records and events of the data file. The order of frames, keys and time steps is what each test
 * is about, so moving one step can change which state a frame or a key meets.
 */
#include <csignal>
#include <fstream>

#include "bench/instruments/dovel.h"
#include "bench/instruments/jq.h"
#include "bench/instruments/jqvq7.h"
#include "bench/instruments/qzvq7.h"
#include "support/rig.h"
#include "support/vk_instrument.h"

namespace kuv {
namespace {

using namespace bench;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

int HighlightedButton(Rig& rig) {
  // The buttons have the control numbers 460 to 463, and a state that is not empty marks the
  // highlighted one. The result is -1 when there is none.
  for (int button = 0; button < 4; ++button)
    if (!rig.StateOf(460 + button).empty()) return button;
  return -1;
}

TEST(LoggingStates, AWholeSurveyWorksByTouchOnEveryScreen) {
  for (const std::string screen : kScreenSizes) {
    SCOPED_TRACE(screen);
    Rig rig({.screen = screen, .settings = EveryFrame});
    const platform::Size size = rig.Look().size;
    for (const char* text : {"Logging", "Menu", "Display Options", "", "File", "OK", "Go", "Pause", "Menu", "Hide Menu",
                             "QLine", "No", "Exit", "No", "Exit", "Yes"}) {
      if (*text == '\0') {
        rig.Tap({size.width - 1, size.height - 1});  // beside both menus
      } else {
        rig.Press(text);
      }
      // A frame follows each of the sixteen steps, so readings keep coming in whatever state the
      // screen is in. Only the one after Go falls into the run, hence the single T record below.
      rig.FromInstrument(kFrame);
      EXPECT_THAT(rig.Misfits(), IsEmpty()) << "after " << text;
    }
    EXPECT_TRUE(rig.Sees("Survey Setup"));
    EXPECT_THAT(rig.RecordsOf("T"), SizeIs(1));
    EXPECT_THAT(rig.Events(), ElementsAre("$STARTED0", "$PAUSED", "$F      0", "$P      0"));
  }
}

TEST(LoggingStates, TheHighlightIsWhereEnterPressesAndEachRunStartsAfresh) {
  Rig rig({.settings = EveryFrame});
  rig.StartLogging();
  rig.FromInstrument(kFrame + kFrame);
  rig.Keys("Return Left");
  // Left goes round from button 0 to 3, and the Left in the next line goes on to 2, Exit.
  EXPECT_EQ(HighlightedButton(rig), 3);
  rig.Keys("Left Return Return L");  // Exit, Yes, and a new run
  EXPECT_EQ(HighlightedButton(rig), 0);
  EXPECT_FALSE(rig.Sees("Go"));
  rig.Keys("Return Return G");
  rig.FromInstrument(kFrame);
  EXPECT_TRUE(rig.Sees("0.00")) << "the first reading stays at the start station";
  EXPECT_THAT(rig.device.DataFiles(), SizeIs(2));
}

TEST(LoggingStates, OnlyTheChosenKeyPauses) {
  for (const auto& [choice, key] :
       {std::pair(PauseKey::SPACE_BAR, "Space"), {PauseKey::ENTER, "Return"}, {PauseKey::S_KEY, "S"}}) {
    Rig rig({.settings = [pauseKey = choice](Settings& s) { s.pauseKey = pauseKey; }});
    rig.StartLogging();
    // None of these may pause, whichever key is chosen; the run must still show Log before the
    // chosen key is tried.
    rig.Keys("P X M 5 Left Esc F4");
    EXPECT_TRUE(rig.Sees("Log"));
    rig.Keys(key);
    EXPECT_TRUE(rig.Sees("StB"));
  }
}

// The Dovel array and the gradiometer have no wheel link, so a Wheel mode in their file would wait for an answer
// that never comes.
TEST(LoggingStates, AWheelModeThatTheModelCannotServeRunsAsAuto) {
  for (const auto& [program, reading] :
       {std::pair<const char*, std::string>{"kuv-dovel", DovelFrameOf(1, 1280)}, {"kuv-wjk", "$PDTQ,1234\r\n"}}) {
    SCOPED_TRACE(program);
    Rig rig({.program = program, .settings = [](Settings& s) { s.surveyMode = SurveyMode::WHEEL; }});
    rig.StartLogging();
    rig.FromInstrument(reading);
    EXPECT_FALSE(rig.Sees("Exit Logging?"));
    EXPECT_TRUE(rig.Sees("Log"));
    EXPECT_THAT(rig.RecordsOf("T"), SizeIs(1));
    EXPECT_THAT(rig.RecordsOf("A"), ElementsAre(testing::StartsWith("AS            1.000"))) << "Auto's increment";
  }
}

// The wheel switch fails for three seconds while the operator, who has seen nothing yet, goes on typing or holds a
// key down. The question that follows is for a key pressed once it is on the screen.
TEST(LoggingStates, AKeyTypedBeforeAQuestionIsShownNeverAnswersIt) {
  constexpr int kPollMs = 70;
  struct Case {
    const char* program;
    const char* key;
    bool held;  // and repeated by the host once the question is shown
    std::string reply;
    int repliesBeforeFile;  // the VKJQ-VQ7's normalization
  };
  const std::string jqLine = JqLine('T', 20, 0, 0);
  for (const auto& [program, key, held, reply, repliesBeforeFile] :
       {Case{"kuv-jq", "Return", false, jqLine, 1},
        {"kuv-jq", "Space", false, jqLine, 1},
        {"kuv-jq", "Return", true, jqLine, 1},
        {"kuv-jqvq7", "Return", false, JqVq7Frame('T', 0, {0, 0, 0, 0}, 2400), 98}}) {
    SCOPED_TRACE(std::string(program) + " " + key + (held ? " held" : ""));
    Rig rig({.program = program, .settings = [](Settings& s) { s.surveyMode = SurveyMode::WHEEL; }});
    ScriptedVkInstrument instrument(rig.device.instrument, VkLink::POLLED);
    rig.Keys("L");
    for (int poll = 0; poll < repliesBeforeFile; ++poll) instrument.AnswerPoll(rig, reply, kPollMs);
    rig.Keys("F Return");
    // The instrument falls silent only after the file is open, so that the setup succeeds and just
    // the switch to the wheel fails after G.
    instrument.Mute(true, true);
    // A second into the first try.
    rig.Ask({"key-at-wait", key, std::to_string(rig.Now() + 1000), held ? "held" : "typed"});
    rig.Keys("G");
    for (int repeat = 0; held && repeat < 3; ++repeat) rig.Ask({"repeat", key});
    // Six seconds outlast the three of the failing switch. By then the question must stand
    // unanswered, with no $F recorded.
    rig.Advance(6000, 500);
    EXPECT_THAT(rig.Texts(), IsSupersetOf({"Exit Logging?", "StB"}));
    EXPECT_THAT(rig.Events(), Not(Contains(testing::StartsWith("$F"))));

    // The key has to go up first, or the next press would be no new one but part of the same hold.
    if (held) rig.Release(key);
    rig.Keys(key);
    EXPECT_THAT(rig.Events(), Contains(testing::StartsWith("$F"))) << "the box takes the key once it is shown";
  }
}

TEST(LoggingStates, PauseBetweenTwoHandOversCannotStopTheReadings) {
  Rig rig({.settings = [](Settings& s) { s.readingInterval = 1; }});
  rig.StartLogging();
  rig.FromInstrument(kFrame + kFrame + kFrame);
  rig.Keys("Return");
  // The frame after the pause carries a conductivity of 10, so 10.00 on the screen shows that
  // readings still come through.
  rig.FromInstrument(QzVq7FrameOf(kVertical, 10, 0));
  EXPECT_TRUE(rig.Sees("10.00"));
}

TEST(LoggingStates, QuickLineTurnsRoundOrGoesBackByTheSequence) {
  for (const auto& [sequence, start, direction] :
       {std::tuple(LineSequence::ALTERNATE, "B       7.00", "AN           -1.000"),
        {LineSequence::ONE_WAY, "B       5.00", "AS            1.000"}}) {
    Rig rig({.settings = [chosen = sequence](Settings& s) {
      EveryFrame(s);
      s.lineSequence = chosen;
      s.surveyLine = "12";
      s.startStation = 5;
    }});
    rig.StartLogging();
    rig.FromInstrument(kFrame + kFrame + kFrame);
    rig.Keys("Return Q");
    EXPECT_TRUE(rig.Sees("Proposed Line: 13.00"));
    rig.Keys("Y G");
    rig.FromInstrument(kFrame);
    EXPECT_THAT(rig.RecordsOf("B").back(), testing::StartsWith(start));
    EXPECT_THAT(rig.RecordsOf("A").back(), testing::StartsWith(direction));
    EXPECT_TRUE(rig.Sees(std::string(start).substr(8))) << "the line begins at its start station";
    EXPECT_EQ(rig.SavedSettings().surveyLine, "13.00");
  }
}

TEST(LoggingStates, ACommandKeepsTheProfileAndNeverBringsBackThePreviousLines) {
  Rig rig({.settings = EveryFrame});
  rig.StartLogging();
  // Taken before the first reading, this is the empty profile that the new line must show again at
  // the end.
  const Picture empty = rig.Look("CurveWnd");
  rig.FromInstrument(kFrame + kFrame + kFrame);
  rig.Keys("Return");
  const Picture walked = rig.Look("CurveWnd");
  EXPECT_FALSE(walked == empty);
  // The menu and the questions are opened and left again, the questions with N. None of this may
  // change the curves already drawn.
  rig.Keys("M Esc M H Q N X N");
  EXPECT_TRUE(rig.Look("CurveWnd") == walked);
  // Y starts the next line with no curves, and the H after it must not bring the old ones back.
  rig.Keys("Q Y H");
  EXPECT_TRUE(rig.Look("CurveWnd") == empty);
}

TEST(LoggingStates, TheBatteryFieldShowsTheRealChargeAlsoAfterARepaintAndWithGps) {
  // The folder is made before the rig so that it outlives it, because the program finds its power
  // supply files there through the redirection.
  const ScratchFolder supplies;
  const auto describe = [&supplies](const char* file, const char* text) {
    std::filesystem::create_directories((supplies.Path() / file).parent_path());
    std::ofstream(supplies.Path() / file) << text << '\n';
  };
  describe("AC/type", "Mains");
  describe("BAT0/type", "Battery");
  describe("BAT0/capacity", "57");
  Rig rig({.settings = [](Settings& s) { s.gpsEnabled = true; },
           .preparations = {{"redirect", "/sys/class/power_supply", supplies.Path()}}});
  rig.Keys("L H");
  EXPECT_TRUE(rig.Sees("57%"));
  describe("BAT0/capacity", "56");
  rig.Advance(180001);
  rig.FromInstrument(kFrame);
  EXPECT_TRUE(rig.Sees("56%"));
}

TEST(LoggingStates, TheHostEndsARunWithItsClosingRecordsEvenUnderADialog) {
  // The 0 stands for no signal: the window is closed instead. SIGTERM arrives in a running log,
  // the other two endings while the question after Q is open.
  for (const int signal : {SIGTERM, SIGINT, 0}) {
    Rig rig;
    rig.StartLogging();
    if (signal != SIGTERM) rig.Keys("Return Q");
    if (signal == 0) {
      rig.Ask({"close-window"});
    } else {
      rig.Logger().Signal(signal);
    }
    EXPECT_EQ(rig.WaitForExit(), 0);
    EXPECT_THAT(rig.Events(), IsSupersetOf({"$F      0", "$P      0"}));
    EXPECT_THAT(rig.RecordsOf("L"), SizeIs(1));
  }
}

TEST(ConnectionWatch, AShortSilenceIsOneBreakAndALongOneEndsTheProgram) {
  Rig rig({.settings = EveryFrame});
  rig.StartLogging();
  rig.Advance(5000, 500);
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"Conn Break", "TRYING..."}));
  rig.FromInstrument(kFrame);
  EXPECT_THAT(rig.RecordsOf("T"), SizeIs(1));

  // The frame has ended the first break, and the silence is counted anew: after 11.5 seconds the
  // connection is not yet given up, at 12 it is. Two silences make two $CONN BREAK events, and
  // just the second one a $CONN END.
  rig.Advance(11500, 500);
  EXPECT_FALSE(rig.Sees("NO CONNECTION"));
  rig.Advance(500);
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"StB", "NO CONNECTION Press <ENTER> or <OK> to STOP"}));
  rig.Keys("Return");
  EXPECT_EQ(rig.WaitForExit(), 0);
  EXPECT_THAT(rig.Events(),
              ElementsAre("$STARTED0", "$CONN BREAK", "$CONN BREAK", "$CONN END", "$F      0", "$P      0"));
}

TEST(ConnectionWatch, ABreakDoesNotCarryOverIntoTheNextRun) {
  Rig rig;
  rig.OpenFile();
  // The silences of 10 and 5 seconds would together exceed the 12 at which the test above sees the
  // connection given up. One break and no $CONN END show that the count begins afresh with the new
  // run.
  rig.Advance(10000, 1000);
  rig.EndRun();
  rig.OpenFile();
  rig.Advance(5000, 1000);
  EXPECT_THAT(rig.Events(), ElementsAre("$CONN BREAK"));
}

struct Labelled {
  const char* program;
  std::vector<std::string> labels;
  const char* notShown;
};

TEST(LoggingPanel, EachModelAndVariantLabelsItsOwnValueRows) {
  for (const auto& [program, labels, notShown] : {Labelled{"kuv-jqvq7-krv", {"1:", "2:", "D:"}, "3:"},
                                                  {"kuv-jqvq7-q5", {"1:", "2:"}, "3:"},
                                                  {"kuv-qzdd", {"V:", "H:"}, "C:"},
                                                  {"kuv", {"C:", "I:", "c:", "i:"}, "1:"}}) {
    SCOPED_TRACE(program);
    Rig rig({.program = program, .settings = [](Settings& s) {
               s.jqVq7Model = JqVq7Model::Q5;
               s.qzVq7Model = QzVq7Model::TWO_PAIRS;
             }});
    // The VKJQ-VQ7's link has to be answered before the panel shows.
    std::optional<ScriptedVkInstrument> instrument;
    // Both program names with this prefix get the scripted instrument; for the others the optional
    // stays empty. Declared after the rig, it is destroyed before the rig whose connection it
    // uses.
    if (std::string_view(program).starts_with("kuv-jqvq7"))
      instrument.emplace(rig.device.instrument, VkLink::FREE_RUNNING);
    rig.OpenFile();
    EXPECT_THAT(rig.Texts(), IsSupersetOf(labels));
    EXPECT_THAT(rig.Texts(), testing::Not(testing::Contains(notShown)));
  }
}

}  // namespace
}  // namespace kuv

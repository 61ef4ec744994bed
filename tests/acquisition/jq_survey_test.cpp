/*
 * Runs the kuv-jq program against a scripted instrument that answers its polls and keeps a log of
 * the commands sent to it. Keys open files, start and pause logging or change the gain, while
 * Answer gives one reply to a poll and lets a period pass. The tests then compare records, texts
 * and the command log. A command is a gain letter followed by X for polling or W for the wheel, so
 * the log shows both the gain and the mode in force.
 */
#include "bench/instruments/jq.h"
#include "core/text.h"
#include "support/rig.h"
#include "support/vk_instrument.h"

namespace kuv {
namespace {

using namespace bench;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr int kPollMs = 70;
// Matches the 0.200 in the header record; automatic logging takes a reading at this pace, slower
// than the polls of a display without logging.
constexpr int kIntervalMs = 200;

// Puts the number in the first field so that each record can be told from its neighbours. Status
// 20 multiplies by 3.75 in all, so number 8 shows as 30.0.
std::string Numbered(int number, char letter = 'T') { return JqLine(letter, 20, number, 0); }

// The file keeps the fifteen characters as they came, without the CR, and adds the tick.
std::string RecordOf(const std::string& line, platform::Tick tick) { return Stamped(line.substr(0, 15), tick); }

struct JqRig {
  explicit JqRig(
      const std::function<void(Settings&)>& settings = [](Settings&) {}, VkLink link = VkLink::POLLED)
      : rig({.program = "kuv-jq", .settings = settings}), instrument(rig.device.instrument, link) {}

  void Answer(const std::string& reply, int periodMs = kPollMs) { instrument.AnswerPoll(rig, reply, periodMs); }

  // Has to be declared before the instrument, whose constructor takes a part of the rig: members
  // are built in the order of their declaration.
  Rig rig;
  ScriptedVkInstrument instrument;
};

TEST(JqSurvey, WritesTheWholeFileByteForByteWithTheTickOfEachReply) {
  JqRig jq;
  jq.rig.Keys("L");
  jq.Answer(JqLine('T', 18, 1000, -200, 125));
  EXPECT_THAT(jq.rig.Texts(), IsSupersetOf({"T:", "B:", "187.5", "-37.5", "Gain: H", "B:12.50V"}));
  jq.rig.Keys("F Return");
  const platform::Tick opened = jq.rig.Now();
  jq.rig.Keys("G");
  const platform::Tick started = jq.rig.Now();
  // A status byte equal to the CR must pass unharmed through the framer and into the file. The
  // next reply has a line feed and noise in front, of which nothing may be recorded.
  const std::string awkward = JqLine('T', '\r', 10, 20, 999);
  const std::string plain = JqLine('M', 17, 1, 2);
  jq.Answer(awkward, kIntervalMs);
  jq.Answer("\n\x7F noise before it " + plain, kIntervalMs);
  jq.rig.Keys("Return");
  jq.rig.EndRun();

  const platform::Tick end = started + 2 * kIntervalMs;
  // Tick 1000000 is 14:05:00.000. Hour and minute are fixed text, so this holds only for ticks in
  // the first minute.
  const auto time = [](platform::Tick tick) {
    return Format("14:05:%02u.%03u", (tick - 1000000) / 1000, (tick - 1000000) % 1000);
  };
  // Opening the file, starting and pausing send nothing more: the one command from the start of
  // the session stays in force.
  EXPECT_EQ(jq.instrument.Commands(), "HX");
  EXPECT_EQ(jq.rig.DataRecords(),
            Records({"KUVJQ   W181GRD000        ", "Hq122114A    0.200        ", "G   0.00   0.00 3 010     ",
                     "O     0.00                ", "O     0.00                ", "L0                        ",
                     "B       0.00              ", "AS            1.000       ",
                     "Z21122026 " + time(opened).substr(0, 8) + "        ", "O     0.00      0.00      ",
                     "O     0.00      0.00      ", Stamped("*" + time(opened), opened), Stamped("X$STARTED0", started),
                     RecordOf(awkward, started + kIntervalMs), RecordOf(plain, end), Stamped("X$PAUSED", end),
                     Stamped("X$F      0", end), Stamped("X$P      0", end)}));
  EXPECT_EQ(jq.rig.device.DataFiles().back(), jq.rig.device.Storage() / "My Documents/DATAKUVJQ/122114A.HJQ");
}

TEST(JqSurvey, IsPolledWhicheverLetterItAnswersAndInManualModeTooWhereEachPressIsOneReading) {
  JqRig jq([](Settings& s) { s.surveyMode = SurveyMode::MANUAL; }, VkLink::FREE_RUNNING);
  jq.rig.Keys("L F Return G");
  // The M at the second and third reply is one long press and gives one record, at its first
  // reply; the T between lets the fifth reply count as a new press. From the sixth reply, those
  // two lie 4 and 1 polls back.
  for (const char letter : std::string("TMMTMT")) jq.Answer(Numbered(letter, letter));
  const platform::Tick now = jq.rig.Now();
  EXPECT_THAT(jq.rig.RecordsOf("TM"), ElementsAre(RecordOf(Numbered('M', 'M'), now - 4 * kPollMs),
                                                  RecordOf(Numbered('M', 'M'), now - kPollMs)));
}

TEST(JqSurvey, AGainCommandTellsTheInstrumentOnItsPortOpenedAgainUnlessThatGainIsInForce) {
  JqRig jq;
  jq.rig.Keys("L 1");
  // High gain is already in force from the start, so choosing it again must not send a second
  // command.
  EXPECT_EQ(jq.instrument.Commands(), "HX");
  const platform::Tick before = jq.rig.Now();
  jq.rig.Keys("2");
  EXPECT_EQ(jq.instrument.Commands(), "HX LX");
  EXPECT_GE(jq.rig.Now() - before, 1140U) << "two pauses around the opening, and a second for the new gain";
  jq.Answer(JqLine('T', 2, 1000, 200));
  EXPECT_TRUE(jq.rig.Sees("Gain: L"));
  jq.rig.Keys("M");
  jq.rig.Press("VKJQ Gain");
  jq.rig.Press("1 High");
  EXPECT_EQ(jq.instrument.Commands(), "HX LX HX");
}

// The switch holds the user interface up for more than a second, while the instrument settles.
TEST(JqSurvey, PleaseWaitIsOnTheDisplayWhileTheGainChanges) {
  JqRig jq;
  jq.rig.Keys("L");
  // A reading at high gain comes first, so that key 2 is a real change and not a gain already in
  // force.
  jq.Answer(JqLine('T', 18, 1000, -200));
  // Has to come before the key, since the waits happen while the key is being handled and are over
  // when Keys returns.
  jq.rig.WatchWaits();
  jq.rig.Keys("2");
  const std::vector<Operator::AtWait> waits = jq.rig.SeenAtWaits("LoggingWnd");
  // Without this the loop below would pass on an empty list, having checked nothing.
  ASSERT_FALSE(waits.empty());
  for (const Operator::AtWait& wait : waits) {
    EXPECT_THAT(wait.texts, testing::Contains("Please Wait..."));
    EXPECT_TRUE(wait.displayed == wait.drawn) << "the display lags behind the window";
  }
}

TEST(JqSurvey, NullsItsTwoChannels) {
  JqRig jq;
  jq.rig.Keys("L U");
  // With status 17 the readings are 100 x 0.75 = 75 and -40 x 0.75 = -30, which become the
  // offsets. The count reaches 50 only at the 51st reply, and one more reply shows the nulled
  // value.
  for (int reading = 1; reading <= 51; ++reading) jq.Answer(JqLine('T', 17, 100, -40));
  EXPECT_TRUE(jq.rig.Sees("50 of 50"));
  jq.Answer(JqLine('T', 17, 100, -40));
  EXPECT_THAT(jq.rig.Texts(), IsSupersetOf({"0.0", "Gain: L"}));
  // The file is opened after the nulling, so its header has to hold the new offsets.
  jq.rig.Keys("F Return");
  EXPECT_THAT(jq.rig.RecordsOf("O"), ElementsAre("O    75.00                ", "O   -30.00                ",
                                                 "O    75.00      0.00      ", "O   -30.00      0.00      "));
}

TEST(JqSurvey, WheelModeRecordsEveryLineThatTheWheelSends) {
  JqRig jq([](Settings& s) { s.surveyMode = SurveyMode::WHEEL; });
  jq.rig.Keys("L F Return G");
  std::string burst;
  Records expected;
  for (int number = 0; number < 100; ++number) {
    burst += Numbered(number);
    // The whole burst arrives at once and the clock does not move while it is built, so all
    // hundred records share one tick. Dropping lines to one per interval would leave far fewer.
    expected.push_back(RecordOf(Numbered(number), jq.rig.Now()));
  }
  jq.rig.FromInstrument(burst);
  jq.rig.Keys("Return");
  EXPECT_EQ(jq.instrument.Commands(), "HX HW HX");
  EXPECT_EQ(jq.rig.RecordsOf("T"), expected);
  // The last HX put the instrument back to polling, so a reply to a poll has to reach the display
  // again.
  jq.Answer(Numbered(8));
  EXPECT_TRUE(jq.rig.Sees("30.0"));
}

TEST(JqSurvey, AfterABreakInManualModeThePollsGoOnAtTheirOwnPace) {
  JqRig jq([](Settings& s) { s.surveyMode = SurveyMode::MANUAL; });
  jq.rig.Keys("L F Return G");
  jq.Answer(Numbered(1));
  jq.instrument.Mute(true);
  // Nine silent poll periods are enough for the program to take the link as broken and send its
  // command again.
  jq.rig.Advance(630, kPollMs);
  // Proves that the break was noticed; otherwise the count of polls below would say nothing about
  // the time after one.
  ASSERT_EQ(jq.instrument.Commands(), "HX HX");
  const int polls = jq.instrument.Polls();
  jq.instrument.Mute(false);
  for (int reading = 0; reading < 10; ++reading) jq.Answer(Numbered(reading));
  EXPECT_EQ(jq.instrument.Polls(), polls + 10) << "one poll every 70 ms, not every reading interval";
}

}  // namespace
}  // namespace kuv

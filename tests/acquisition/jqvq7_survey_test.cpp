/*
 * Drives whole survey runs of the kuv-jqvq7 program against a scripted instrument and checks the
 * screen, the commands sent, the events and the records in the data file. Keys go in through the
 * rig, and frames arrive either as answers to polls or, on a free-running link and in wheel mode,
 * straight from the instrument. A run needs 98 normalization samples before its mean is whole, so
 * the recording tests pass that stage first, then open a file with F Return and begin with G.
 * Expected ticks come from the rig's own clock, which answered polls and Advance move on.
 */
#include "bench/instruments/jqvq7.h"
#include "core/text.h"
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

constexpr int kPollMs = 70;
constexpr int kIntervalMs = 200;
constexpr std::int16_t kReference = 2400;  // 09 60, and the mean that normalization leaves
constexpr int kFileButton = 460;
constexpr int kNullButton = 461;
constexpr int kMenuButton = 463;

// The number goes into the first of the four values and the rest stay zero, so one value can be
// followed through screen and file. The constant reference makes the factor 3000 / 2400 = 1.25 on
// a polled link.
std::string Numbered(std::int16_t number, char letter = 'T') {
  return JqVq7Frame(letter, 0, {number, 0, 0, 0}, kReference);
}

// The record of a frame that was decoded with a mean of 2400.
std::string RecordOf(const std::string& frame, platform::Tick tick) {
  // The explicit length keeps the zero byte, which would otherwise end the literal. The third byte
  // holds the hundredths of the mean, zero for 2400. A frame has 15 bytes, and its last two do not
  // enter the record.
  return Stamped(frame.substr(0, 10) + std::string("\x09\x60\x00", 3) + frame.substr(10, 3), tick);
}

// 14:05:00 is tick 1,000,000.
std::string ClockAt(platform::Tick tick) {
  // Holds for the first minute: tick 1,000,152 gives 14:05:00.152, but from 60,000 ms on the
  // seconds would pass 59 with no carry into the minutes.
  const platform::Tick elapsed = tick - 1000000;
  return Format("14:05:%02u.%03u", elapsed / 1000, elapsed % 1000);
}

// Ties a rig to a scripted instrument, whose link is polled unless a test asks for a free-running
// one.
struct VkRig {
  explicit VkRig(const RigOptions& options, VkLink link = VkLink::POLLED)
      : rig(options), instrument(rig.device.instrument, link) {}

  // Each answer moves the clock on by one period, so tests can count back from the last answer to
  // the tick of an earlier one.
  void Answer(const std::string& reply, int periodMs = kPollMs) { instrument.AnswerPoll(rig, reply, periodMs); }

  // The progress shown is samples * 100 / 98, cut to a whole number: 40 samples give 40 %, 89 give
  // 90 % and 90 give 91 %. The buttons are released at 91 %, eight samples before the mean is
  // whole.
  void Normalize(std::int16_t number = 0) {
    for (int sample = 0; sample < 98; ++sample) Answer(Numbered(number));
  }

  // Leaves the run normalized but without a file, so F Return can follow at once.
  void StartMeasuring() {
    rig.Keys("L");
    Normalize();
  }

  // Must be declared before the instrument: members are built in the order of declaration, and the
  // instrument is built from this rig's device.
  Rig rig;
  ScriptedVkInstrument instrument;
};

RigOptions JqVq7(const std::function<void(Settings&)>& settings = [](Settings&) {}) {
  return {.program = "kuv-jqvq7", .settings = settings};
}

bool IsDisabled(Rig& rig, int button) { return testing::Value(rig.StateOf(button), Contains("disabled")); }

TEST(JqVq7Survey, WritesTheWholeFileByteForByteWithTheTickOfEachPoll) {
  VkRig vk(JqVq7());
  vk.StartMeasuring();
  EXPECT_EQ(vk.instrument.Commands(), "HX");
  vk.rig.Keys("F Return");
  // Read straight after the key, because the Z and * records carry the time of opening, while
  // X$STARTED0 carries that of Go.
  const platform::Tick opened = vk.rig.Now();
  vk.rig.Keys("G");
  const platform::Tick started = vk.rig.Now();
  // The values contain 0A and 0D, zeros and FF bytes, so code that handled the frame as text would
  // cut or split the record.
  const std::string awkward = JqVq7Frame('T', 0x55, {0x0A0D, 0x7F7F, 0x0000, -1}, kReference, 0x7F);
  const std::string plain = JqVq7Frame('E', 0xFF, {100, 200, 300, 400}, kReference);
  vk.Answer(awkward, kIntervalMs);
  vk.Answer(plain, kIntervalMs);
  EXPECT_THAT(vk.rig.Texts(),
              IsSupersetOf({"Log", "F:122114A", "B:12.00V", "4:", "3.3", "9.9", "22.0", "43.8", "1.00"}));
  vk.rig.Keys("Return");
  vk.rig.EndRun();

  // Two answers 200 ms apart put the clock at started + 400. Pausing and ending the run do not
  // move it, so the three closing events share the tick of the second frame.
  const platform::Tick end = started + 2 * kIntervalMs;
  Records expected = {"KUVVQ7  W326GRD000        ", "Hq122114A    0.200        ", "G   0.00   0.0013 010     "};
  // One O record for each of the four values. The second set, after the Z record, has a further
  // column for the offset that was replaced.
  expected.insert(expected.end(), 4, "O     0.00                ");
  expected.insert(expected.end(),
                  {"L0                        ", "B       0.00              ", "AS            1.000       ",
                   "Z21122026 " + ClockAt(opened).substr(0, 8) + "        "});
  expected.insert(expected.end(), 4, "O     0.00      0.00      ");
  expected.insert(expected.end(), {Stamped("*" + ClockAt(opened), opened), Stamped("X$STARTED0", started),
                                   RecordOf(awkward, started + kIntervalMs), RecordOf(plain, end),
                                   Stamped("X$PAUSED", end), Stamped("X$F      0", end), Stamped("X$P      0", end)});
  EXPECT_EQ(vk.rig.DataRecords(), expected);
  EXPECT_EQ(vk.rig.device.DataFiles().back(), vk.rig.device.Storage() / "My Documents/DATAKUVJQVQ7/122114A.PJQ");
}

TEST(JqVq7Survey, NullingWaitsForTheNormalizationAndTakesFiftyReadingsAfterTheFirst) {
  VkRig vk(JqVq7());
  vk.rig.Keys("L");
  vk.Answer(Numbered(0));
  EXPECT_TRUE(vk.rig.Sees("1 %"));
  EXPECT_TRUE(IsDisabled(vk.rig, kFileButton));
  vk.rig.Keys("U");  // too early: the mean is not yet whole
  for (int sample = 2; sample <= 90; ++sample) vk.Answer(Numbered(0));
  EXPECT_TRUE(vk.rig.Sees("91 %"));
  EXPECT_FALSE(IsDisabled(vk.rig, kNullButton));
  for (int sample = 91; sample <= 98; ++sample) vk.Answer(Numbered(0));
  vk.Answer(Numbered(8));
  EXPECT_TRUE(vk.rig.Sees("96.7")) << "8 counts, times 4.8333 and 2, normalized by 3000 / 2400";

  vk.rig.Press("Null");
  vk.Answer(Numbered(8));
  EXPECT_TRUE(vk.rig.Sees("Nulling"));
  EXPECT_TRUE(vk.rig.Sees("1 of 50"));
  // Makes 51 answers with the one above. The offset is in force from the answer after them, when
  // 96.7 becomes 0.0.
  for (int reading = 2; reading <= 51; ++reading) vk.Answer(Numbered(8));
  EXPECT_TRUE(vk.rig.Sees("50 of 50"));
  vk.Answer(Numbered(8));
  EXPECT_TRUE(vk.rig.Sees("0.0"));
  vk.rig.Keys("F Return");
  // The offset, 8 * 4.8333 * 2 * 1.25 = 96.67, appears alone in the first set and beside the old
  // 0.00 in the second. The other three values were zero throughout and null to 0.00.
  EXPECT_THAT(vk.rig.RecordsOf("O"),
              ElementsAre("O    96.67                ", "O     0.00                ", "O     0.00                ",
                          "O     0.00                ", "O    96.67      0.00      ", "O     0.00      0.00      ",
                          "O     0.00      0.00      ", "O     0.00      0.00      "));
}

TEST(JqVq7Survey, ANullingRunIsRecordedWhenItEndsWhileLoggingAndUndoneWhenTheRunEndsFirst) {
  VkRig vk(JqVq7());
  vk.StartMeasuring();
  vk.rig.Press("Null");
  for (int reading = 1; reading <= 10; ++reading) vk.Answer(Numbered(8));
  vk.rig.Keys("F Return G");
  // Completes the 51 readings begun before the file was open, now at the recording interval.
  for (int reading = 11; reading <= 51; ++reading) vk.Answer(Numbered(8), kIntervalMs);
  // The offsets are written before this frame, so the file must end with four O records and then
  // its T record.
  vk.Answer(Numbered(9), kIntervalMs);
  Records nulled = {"O    96.67      0.00      "};
  nulled.insert(nulled.end(), 3, "O     0.00      0.00      ");
  nulled.push_back(vk.rig.RecordsOf("T").back());
  const Records records = vk.rig.RecordsOf("OT");
  EXPECT_EQ(Records(records.end() - 5, records.end()), nulled);
  vk.rig.Keys("Return");
  vk.rig.EndRun();

  vk.StartMeasuring();
  vk.rig.Press("Null");
  // Sixteen counts would null to 193.33. The run ends after five readings, so the next file must
  // still open with the 96.67 of the finished nulling.
  for (int reading = 1; reading <= 5; ++reading) vk.Answer(Numbered(16));
  vk.rig.Keys("X");
  vk.StartMeasuring();
  vk.rig.Keys("F Return");
  EXPECT_EQ(vk.rig.RecordsOf("O").front(), "O    96.67                ");
}

void Wheel(Settings& settings) { settings.surveyMode = SurveyMode::WHEEL; }

TEST(JqVq7Survey, WheelModeRecordsEveryPostedFrameOnceWithItsOwnTick) {
  VkRig vk(JqVq7(Wheel));
  vk.StartMeasuring();
  vk.rig.Keys("F Return G");
  EXPECT_EQ(vk.instrument.Commands(), "HX HW");
  std::string burst;
  Records expected;
  for (std::int16_t number = 1; number <= 300; ++number) {
    // Frames 1 to 150 arrive in one piece, the other 150 a second later. The first burst has to go
    // out before the clock moves, or its frames would take the later tick.
    if (number == 151) {
      vk.rig.FromInstrument(burst);
      burst.clear();
      vk.rig.Advance(1000);
    }
    burst += Numbered(number, number % 2 == 0 ? 'T' : 'D');
    // A frame is 15 bytes long, so this tail is the frame just added.
    expected.push_back(RecordOf(burst.substr(burst.size() - 15), vk.rig.Now()));
  }
  vk.rig.FromInstrument(burst);
  EXPECT_EQ(vk.rig.RecordsOf("TD"), expected);
  // The 98 polls are those of the normalization, and the count must not grow after the switch.
  EXPECT_EQ(vk.instrument.Polls(), 98) << "no polls in wheel mode";

  // Counted while wheel mode is on, so that its readers are included.
  const int threads = vk.rig.Logger().ThreadCount();
  vk.rig.Keys("Return");
  vk.rig.EndRun();
  EXPECT_TRUE(Eventually([&] { return vk.rig.Logger().ThreadCount() <= threads - 2; })) << "both readers end";
}

// An operator who stays after a switch that failed, either way, is in stand-by with the readings of the normal link,
// and the next Go tries the switch again.
TEST(JqVq7Survey, AFailedWheelSwitchThatTheOperatorSurvivesLeavesStandByAndGoTriesAgain) {
  VkRig vk(JqVq7(Wheel));
  vk.StartMeasuring();
  vk.rig.Keys("F Return");
  // Makes the switch behind the key fail, declines to leave, and checks that stand-by shows a
  // fresh polled reading. It serves both directions: G into wheel mode and Return out of it.
  const auto failAndStay = [&vk](const char* key, std::int16_t number, const char* shown) {
    SCOPED_TRACE(key);
    vk.instrument.Mute(true, true);
    vk.rig.Keys(key);
    vk.rig.WaitFor("Exit Logging?");
    vk.rig.Press("No");
    EXPECT_THAT(vk.rig.Texts(), IsSupersetOf({"StB", "Go", "QLine"}));
    EXPECT_FALSE(vk.rig.Sees("Log"));
    vk.instrument.Mute(false);
    vk.Answer(Numbered(number));
    EXPECT_TRUE(vk.rig.Sees(shown)) << "the normal link is polled again";
  };
  failAndStay("G", 7, "84.6");  // 7 counts, times 4.8333 and 2, normalized by 3000 / 2400
  vk.rig.Keys("G");
  failAndStay("Return", 6, "72.5");
  EXPECT_THAT(vk.rig.RecordsOf("TD"), IsEmpty());
  // The failed Go left no event, while the failed way back still recorded the pause. The stand-by
  // readings left no T or D record either.
  EXPECT_THAT(vk.rig.Events(), ElementsAre("$STARTED0", "$PAUSED"));

  vk.rig.Keys("G");
  vk.rig.FromInstrument(Numbered(9));
  // In order: the handshake, three failed HW, the HW that succeeded, three failed HX on the way
  // back, and the HW of the last Go.
  EXPECT_EQ(vk.instrument.Commands(), "HX HW HW HW HW HX HX HX HW") << "three tries at each switch that failed";
  EXPECT_THAT(vk.rig.RecordsOf("TD"), ElementsAre(RecordOf(Numbered(9), vk.rig.Now())));
  EXPECT_TRUE(vk.rig.Sees("Log"));
}

// Until the normalization lets its buttons go, File, Null and Menu do nothing, however they are given, and nor
// does Go, which only a file would have offered.
TEST(JqVq7Survey, NothingStartsWhileTheNormalizationHoldsTheButtons) {
  VkRig vk(JqVq7());
  vk.rig.Keys("L");
  for (int sample = 1; sample <= 40; ++sample) vk.Answer(Numbered(0));
  EXPECT_TRUE(vk.rig.Sees("40 %"));
  vk.rig.Keys("F Return G U M");
  // The same buttons again, this time by control id instead of by key, since a held button must
  // refuse both ways.
  for (const int button : {kFileButton, kNullButton, kMenuButton}) vk.rig.TapControl(button);
  // Sample 89 shows 90 %, the last value at which the buttons are still held.
  for (int sample = 41; sample <= 89; ++sample) vk.Answer(Numbered(0));
  EXPECT_TRUE(vk.rig.Sees("90 %"));
  vk.rig.Keys("F Return G");
  EXPECT_TRUE(vk.rig.Sees("Normalization"));
  EXPECT_TRUE(vk.rig.Sees("File"));
  EXPECT_FALSE(vk.rig.Sees("Log"));
  EXPECT_THAT(vk.rig.device.DataFiles(), IsEmpty());

  vk.Answer(Numbered(0));
  EXPECT_TRUE(vk.rig.Sees("91 %"));
  vk.rig.Keys("F Return G");
  EXPECT_TRUE(vk.rig.Sees("Log"));
  EXPECT_THAT(vk.rig.device.DataFiles(), SizeIs(1));
}

TEST(JqVq7Survey, AFreeRunningLinkRecordsEveryNthFrameWithTheMeanOfItsScaledReferences) {
  VkRig vk(JqVq7(), VkLink::FREE_RUNNING);
  vk.rig.Keys("L");
  for (int sample = 0; sample < 98; ++sample) vk.rig.FromInstrument(Numbered(0));
  vk.rig.FromInstrument(Numbered(8));
  EXPECT_TRUE(vk.rig.Sees("101.2")) << "77.3328 normalized by 3000 / (2400 / 1.047)";
  vk.rig.Keys("F Return G");
  // Counting starts at Go, so with one frame in four recorded, frames 4 and 8 are kept and the
  // stand-by frames before them do not shift the choice.
  for (std::int16_t number = 1; number <= 8; ++number) vk.rig.FromInstrument(Numbered(number));
  const auto record = [&vk](std::int16_t number) {
    const std::string frame = Numbered(number);
    // 2400 / 1.047 is 2292.26: 08 F4 is 2292 and 1A is 26 hundredths. No byte here is zero, so the
    // literal needs no length.
    return Stamped(frame.substr(0, 10) + "\x08\xF4\x1A" + frame.substr(10, 3), vk.rig.Now());
  };
  EXPECT_THAT(vk.rig.RecordsOf("T"), ElementsAre(record(4), record(8)));
  EXPECT_THAT(vk.rig.DataRecords().at(2), testing::StartsWith("G   0.00   0.000"));
}

TEST(JqVq7Survey, AFreeRunningLinkComesBackAfterASilentSecondAndEndsTheRunAtTheSecondInARow) {
  VkRig vk(JqVq7(), VkLink::FREE_RUNNING);
  vk.rig.Keys("L");
  for (int sample = 0; sample < 98; ++sample) vk.rig.FromInstrument(Numbered(0));
  vk.rig.Keys("F Return G");
  // Two seconds of silence give one break and one new handshake, not yet the second break that
  // would end the run.
  vk.rig.Advance(2000, 100);
  EXPECT_EQ(vk.instrument.Commands(), "HX HX");
  // These frames clear the count of breaks. Without that, the next silence would end the run at
  // its first break, and the events would show one $CONN BREAK instead of two.
  for (int step = 0; step < 10; ++step) {
    vk.rig.Advance(200);
    vk.rig.FromInstrument(Numbered(8));
  }
  EXPECT_TRUE(vk.rig.Sees("101.2"));
  vk.rig.Advance(3000, 100);
  EXPECT_TRUE(vk.rig.Sees("NO CONNECTION Press <ENTER> to STOP"));
  vk.rig.Keys("Return");
  EXPECT_EQ(vk.rig.WaitForExit(), 0);
  EXPECT_THAT(vk.rig.Events(),
              ElementsAre("$STARTED0", "$CONN BREAK", "$CONN BREAK", "$CONN END", "$F      0", "$P      0"));
}

TEST(JqVq7Survey, PauseFromWheelModeOnAFreeRunningLinkBringsBackTheReadingsAndTheWatch) {
  VkRig vk(JqVq7(Wheel), VkLink::FREE_RUNNING);
  vk.rig.Keys("L");
  for (int sample = 0; sample < 98; ++sample) vk.rig.FromInstrument(Numbered(0));
  vk.rig.Keys("F Return G");
  // Five silent seconds are no break in wheel mode, where frames come only when something posts
  // them.
  vk.rig.Advance(5000);
  vk.rig.FromInstrument(Numbered(1));
  vk.rig.Keys("Return");
  EXPECT_EQ(vk.instrument.Commands(), "HX HW HX");
  for (int step = 0; step < 10; ++step) {
    vk.rig.Advance(200);
    vk.rig.FromInstrument(Numbered(8));
  }
  EXPECT_TRUE(vk.rig.Sees("101.2"));
  EXPECT_THAT(vk.rig.Events(), Not(Contains("$CONN BREAK")));
  // The watch is on again after the pause, so the same kind of silence now counts as a break.
  vk.rig.Advance(2000, 100);
  EXPECT_THAT(vk.rig.Events(), Contains("$CONN BREAK"));
}

TEST(JqVq7Survey, AnUnansweredPollReopensThePortAndSixInARowEndTheRun) {
  VkRig vk(JqVq7());
  vk.StartMeasuring();
  vk.instrument.Mute(true);
  vk.rig.Advance(630, kPollMs);  // a poll at 70, and the first tick more than 500 ms after it
  EXPECT_EQ(vk.instrument.Commands(), "HX HX");
  EXPECT_THAT(vk.rig.Texts(), IsSupersetOf({"PLEASE", "WAIT..."}));
  vk.instrument.Mute(false);
  vk.Answer(Numbered(8));
  EXPECT_TRUE(vk.rig.Sees("96.7"));
  EXPECT_FALSE(vk.rig.Sees("PLEASE"));

  vk.instrument.Mute(true);
  // The answer above ended the first row, so six new breaks are needed here.
  vk.rig.Advance(6 * 700, kPollMs);
  EXPECT_TRUE(vk.rig.Sees("NO CONNECTION Press <ENTER> to STOP"));
  vk.rig.Keys("Return");
  EXPECT_TRUE(vk.rig.Sees("V 3.26zq")) << "without a data file the run returns to the main menu";
  // One handshake at the start, one after the single break, and five in the row of six: the sixth
  // break ends the run without another try.
  EXPECT_EQ(vk.instrument.Commands(), "HX HX HX HX HX HX HX");

  vk.instrument.Mute(false);
  vk.StartMeasuring();
  vk.rig.Keys("F Return G");
  vk.instrument.Mute(true);
  vk.rig.Advance(6 * 800 + 200, 100);
  vk.rig.Keys("Return");
  EXPECT_EQ(vk.rig.WaitForExit(), 0);
  // Six entries with the first overwritten leave five breaks after the start. The sixth failure is
  // recorded as $CONN END instead.
  Records expected(6, "$CONN BREAK");
  expected.front() = "$STARTED0";
  expected.insert(expected.end(), {"$CONN END", "$F      0", "$P      0"});
  EXPECT_EQ(vk.rig.Events(), expected);
}

// A plain rig has no scripted instrument to answer, so the handshake is tried three times and the
// program goes back to the main menu.
TEST(JqVq7Survey, AnInstrumentThatDoesNotAnswerTheHandshakeStartsNoRun) {
  Rig rig(JqVq7());
  rig.Keys("L");
  EXPECT_TRUE(rig.Sees("Instrument OFF or Disconnected"));
  rig.Keys("Return");
  EXPECT_TRUE(rig.Sees("V 3.26zq"));
  EXPECT_EQ(rig.device.instrument.Receive(), "HXHXHX");
}

TEST(JqVq7Survey, InManualModeThePolledInstrumentRecordsOnePerPressAndTheSoftMarkerKeyIsAPress) {
  VkRig vk(JqVq7([](Settings& s) {
    s.surveyMode = SurveyMode::MANUAL;
    s.softMarker = SoftMarkerMode::NUMERIC_KEY;
  }));
  vk.StartMeasuring();
  vk.rig.Keys("F Return G");
  for (const auto& [number, letter] : {std::pair<std::int16_t, char>{1, 'T'}, {2, 'M'}, {3, 'M'}, {4, 'T'}})
    vk.Answer(Numbered(number, letter));
  // While the key is held, a frame that arrives as T is recorded as M.
  vk.rig.Hold("5");
  vk.Answer(Numbered(5));
  vk.Answer(Numbered(6));
  vk.rig.Release("5");
  // The button is down in the very next frame after the key is released, so this is still the same
  // press. Frame 8, a T, ends it, and frame 9 is a new one.
  vk.Answer(Numbered(7, 'N'));
  vk.Answer(Numbered(8));
  vk.Answer(Numbered(9, 'N'));
  const platform::Tick now = vk.rig.Now();
  // A record is made where a marked frame follows an unmarked one: 2 but not 3, 5 but not 6 or 7,
  // then 9.
  EXPECT_THAT(vk.rig.RecordsOf("TMN"),
              ElementsAre(RecordOf(Numbered(2, 'M'), now - 7 * kPollMs), RecordOf(Numbered(5, 'M'), now - 4 * kPollMs),
                          RecordOf(Numbered(9, 'N'), now)));
}

}  // namespace
}  // namespace kuv

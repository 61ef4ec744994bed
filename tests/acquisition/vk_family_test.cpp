// What the VKJQ-VQ7, its KRV edition, the VKJQ and the Q5 have in common.
#include "bench/instruments/jq.h"
#include "bench/instruments/jqvq7.h"
#include "support/rig.h"
#include "support/vk_instrument.h"

namespace kuv {
namespace {

using namespace bench;
using testing::Each;
using testing::IsEmpty;

constexpr int kIntervalMs = 200;

// `link` and `polled` are set independently. `link` goes to the scripted instrument, while
// `polled` picks the branch of Reading, so the kuv-jq row has a free-running link and yet goes
// through AnswerPoll. Where `polled` is true, framesPerReading is not read.
struct Family {
  const char* program;
  VkLink link;
  bool polled;
  bool normalizes;
  std::string (*readingAt)(int step);
  int framesPerReading;  // of a link that sends of its own accord
  void (*settings)(Settings&);
};

void PrintTo(const Family& family, std::ostream* out) { *out << family.program; }

// The curves wander with `step`, and never meet.
// A D frame sends the fourth curve off the top.
std::string JqVq7At(int step) {
  // Runs through 0, 4, 8, 12 and 16, so the first curve stays within 40 to 56 and the third within
  // 100 to 84, on either side of the constant 70.
  const auto wander = static_cast<std::int16_t>(4 * (step % 5));
  return JqVq7Frame(step % 7 == 3 ? 'D' : 'T', 0, {int16_t(40 + wander), 70, int16_t(100 - wander), 130}, 2400);
}

std::string KrvAt(int step) {
  // At most 32, which takes the last value from 60 down to 28, still above the constant 20.
  const auto wander = static_cast<std::int16_t>(8 * (step % 5));
  return JqVq7Frame('T', 0, {int16_t(150 + wander), 20, 0, int16_t(60 - wander)}, 2400);
}

std::string JqAt(int step) { return JqLine('T', 18, 3000 + 400 * (step % 5), 7000 - 300 * (step % 3)); }

std::string Q5At(int step) { return Q5Frame(static_cast<std::int16_t>(400 + 90 * (step % 5)), 1400); }

void ChooseQ5(Settings& settings) { settings.jqVq7Model = JqVq7Model::Q5; }

void Compressed(Settings& settings) {
  settings.profileDisplayMode = PROFILE_COMPRESSED;
  settings.displayMax = 60;
}

class VkFamily : public testing::TestWithParam<Family> {
 protected:
  // In the free-running branch the clock moves first and then the same frame is sent
  // framesPerReading times at that one time. The polled branch leaves both the clock and the frame
  // to AnswerPoll.
  void Reading(int step, int periodMs = kIntervalMs) {
    const Family& family = GetParam();
    if (!family.polled) {
      rig.Advance(periodMs);
      for (int frame = 0; frame < family.framesPerReading; ++frame) rig.FromInstrument(family.readingAt(step));
      return;
    }
    instrument.AnswerPoll(rig, family.readingAt(step), periodMs);
  }

  // Counts from step 0 at each call, so a second walk begins with the same readings as the first.
  void Walk(int steps) {
    for (int step = 0; step < steps; ++step) Reading(step);
  }

  // Up to the end of the normalization that the VKJQ-VQ7 needs, at the pace of the polls that it answers.
  void StartMeasuring() {
    rig.Keys("L");
    // The frame of step 0 is repeated, so the values hold still throughout. A family that does not
    // normalize gets no reading here, only the key.
    for (int sample = 0; GetParam().normalizes && sample < 98; ++sample) Reading(0, 70);
  }

  // Must stay ahead of `instrument`, which is built from this rig's device; members are
  // initialized in the order of their declaration.
  Rig rig{{.program = GetParam().program, .settings = GetParam().settings}};
  ScriptedVkInstrument instrument{rig.device.instrument, GetParam().link};
};

INSTANTIATE_TEST_SUITE_P(Each, VkFamily,
                         testing::Values(Family{"kuv-jqvq7", VkLink::POLLED, true, true, JqVq7At, 1, Compressed},
                                         Family{"kuv-jqvq7-krv", VkLink::FREE_RUNNING, false, true, KrvAt, 2,
                                                [](Settings&) {}},
                                         Family{"kuv-jq", VkLink::FREE_RUNNING, true, false, JqAt, 1, [](Settings&) {}},
                                         Family{"kuv-jqvq7-q5", VkLink::POLLED, false, false, Q5At, 2, ChooseQ5}));

TEST_P(VkFamily, TheRedrawGivesThePixelsOfTheLiveProfileOfThisLineOnly) {
  StartMeasuring();
  rig.Keys("F Return G");
  // These readings belong to the line before. If the redraw took them in as well, its picture
  // would differ from the live one.
  Walk(3);
  rig.Keys("Return Q Return G");
  const Picture empty = rig.Look("CurveWnd");
  // Twelve steps include 3 and 10, the two at which JqVq7At sends a D frame.
  Walk(12);
  const Picture live = rig.Look("CurveWnd");
  rig.Keys("Return P Return");
  // Without this, two blank pictures would pass the comparison below.
  EXPECT_FALSE(live == empty);
  EXPECT_TRUE(rig.Look("CurveWnd") == live);
}

// The break re-opens the port and shakes hands again, which holds the user interface up for a while: the display
// must not go on showing the last values as recorded meanwhile.
TEST(VkBreak, TakesTheValuesOffTheDisplayBeforeTheReconnectionWaits) {
  struct Case {
    const char* program;
    VkLink link;
    int normalizingFrames;
    std::string (*readingAt)(int step);
  };
  for (const auto& [program, link, normalizingFrames, readingAt] :
       {Case{"kuv-jqvq7", VkLink::POLLED, 98, JqVq7At}, Case{"kuv-jqvq7", VkLink::FREE_RUNNING, 98, JqVq7At},
        Case{"kuv-jq", VkLink::POLLED, 0, JqAt}}) {
    SCOPED_TRACE(std::string(program) + (link == VkLink::POLLED ? " polled" : " running free"));
    Rig rig({.program = program});
    ScriptedVkInstrument instrument(rig.device.instrument, link);
    // Does the work of VkFamily::Reading for a link chosen by the case, with one frame for each
    // reading.
    const auto reading = [&](int step, int periodMs) {
      if (link == VkLink::POLLED) return instrument.AnswerPoll(rig, readingAt(step), periodMs);
      rig.Advance(periodMs);
      rig.FromInstrument(readingAt(step));
    };
    rig.Keys("L");
    for (int frame = 0; frame < normalizingFrames; ++frame) reading(0, 70);
    rig.Keys("F Return G");
    for (int step = 0; step < 4; ++step) reading(step, kIntervalMs);
    // Taken while the last reading is still on show; a wait that looks the same would be showing
    // old values.
    const Picture values = rig.Look("LoggingWnd");

    instrument.Mute(true);
    // Has to come before the clock moves on, because the break and its waits happen during that
    // advance.
    rig.WatchWaits();
    rig.Advance(2000, 100);
    ASSERT_THAT(rig.Events(), testing::Contains("$CONN BREAK"));
    const std::vector<Operator::AtWait> waits = rig.SeenAtWaits("LoggingWnd");
    // With no waits the loop below would check nothing and still pass.
    ASSERT_FALSE(waits.empty());
    for (const Operator::AtWait& wait : waits) {
      EXPECT_THAT(wait.texts, testing::IsSupersetOf({"PLEASE", "WAIT..."}));
      EXPECT_TRUE(wait.displayed == wait.drawn) << "the display lags behind the window";
      EXPECT_FALSE(wait.displayed == values);
    }
  }
}

struct BenchWalk {
  const char* program;
  const char* screen;
  const char* magic;
  // Does nothing by default, so that only the Q5 row has to name a function.
  void (*settings)(Settings&) = [](Settings&) {};
};

void PrintTo(const BenchWalk& walk, std::ostream* out) { *out << walk.program << " on " << walk.screen; }

class VkBenchWalk : public testing::TestWithParam<BenchWalk> {};

INSTANTIATE_TEST_SUITE_P(Each, VkBenchWalk,
                         testing::Values(BenchWalk{"kuv-jqvq7", "320x240", "KUVVQ7  W326GRD000  "},
                                         BenchWalk{"kuv-jqvq7-krv", "640x480", "KUVVQ7H W326GRD000  3"},
                                         BenchWalk{"kuv-jq", "240x320", "KUVJQ   W181GRD000  "},
                                         BenchWalk{"kuv-jqvq7-q5", "480x800", "KUVQ5   W326GRD000  ", ChooseQ5}));

// The tick is right-aligned in the last ten characters, and stoul skips the blanks before it:
// "*14:05:00.152      1000152" gives 1000152. A record shorter than ten characters makes substr
// throw.
platform::Tick TickOf(const std::string& record) { return std::stoul(record.substr(record.size() - 10)); }

// The instrument of the bench, as ./run gives it: answering the handshake and the polls, and sending at its own pace
// while the logger's clock runs fast.
TEST_P(VkBenchWalk, WalksASurveyWithTheBenchInstrument) {
  const BenchWalk& walk = GetParam();
  Rig rig({.program = walk.program, .screen = walk.screen, .settings = walk.settings, .clockRate = 4});
  // Declared after the rig that it refers to, and so destroyed before it. The simulator is made
  // from the saved settings, so it follows the model that walk.settings chose.
  const RunningSimulator instrument(rig.device.instrument, rig.program.simulate(rig.SavedSettings()));
  rig.Keys("L");
  // The simulator runs at its own pace, so the test waits for conditions here instead of counting
  // frames.
  ASSERT_TRUE(Eventually([&rig] { return !testing::Value(rig.StateOf(460), testing::Contains("disabled")); }));
  rig.Keys("F Return G");
  ASSERT_TRUE(Eventually([&rig] { return rig.RecordsOf("TM").size() >= 10; }));
  EXPECT_THAT(rig.Misfits(), IsEmpty());
  rig.Keys("Return");
  rig.EndRun();

  const Records records = rig.DataRecords();
  const Records readings = rig.RecordsOf("TM");
  EXPECT_THAT(rig.Events(), testing::ElementsAre("$STARTED0", "$PAUSED", "$F      0", "$P      0"));
  EXPECT_THAT(records.front(), testing::StartsWith(walk.magic));
  // Equal neighbouring ticks are accepted; only a step backwards fails.
  for (std::size_t reading = 1; reading < readings.size(); ++reading)
    EXPECT_LE(TickOf(readings[reading - 1]), TickOf(readings[reading]));
  // The four records beyond the readings are the X records of the events matched above.
  EXPECT_EQ(readings.size() + 4, rig.RecordsOf("TMX").size()) << "readings only between Go and Pause";
}

}  // namespace
}  // namespace kuv

#include <termios.h>

#include "bench/instruments/conductivity.h"
#include "bench/simulator.h"
#include "core/text.h"
#include "platform/serial_port.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr int kRecordLength = 24;

std::string Record(std::string_view fields, platform::Tick tick) { return Stamped(fields, tick, kRecordLength); }

bool IsQz(const Rig& rig) { return rig.program.name == "kuv-qz"; }

// The VKQZ is listened to before its run starts, so it has to be sending then.
void OpenMonitor(Rig& rig) {
  if (!IsQz(rig)) return rig.Keys("L");
  {
    const RunningSimulator meter(rig.device.instrument, SimulateQz(rig.SavedSettings()));
    rig.Keys("L");
  }
  rig.Settle();
}

// A frame of the model: without the second count on a VKQZ.
std::string Frame(const Rig& rig, int status, int first, int second) {
  return MeterFrame(status, first, IsQz(rig) ? std::nullopt : std::optional(second));
}

std::string Fields(const Rig& rig, int status, int first, int second) {
  const std::string frame = Frame(rig, status, first, second);
  return Padded(frame.substr(0, frame.size() - 1), 12);
}

struct Meter {
  const char* program;
  std::string magic;
  std::string gps;  // the digits of the GPS record
  const char* started;
  std::vector<std::string> shown;
  bool setsBaudRate = true;  // to 9600; the others leave the port as it is
};

void PrintTo(const Meter& meter, std::ostream* out) { *out << meter.program; }

class ConductivitySurvey : public testing::TestWithParam<Meter> {};

INSTANTIATE_TEST_SUITE_P(
    EachMeter, ConductivitySurvey,
    testing::Values(
        Meter{"kuv-zj", "KUVZJ   W324GRD00000", "3 010", "$STARTED0", {"-25.00", "25.00", "Vertical", "G 10"}},
        Meter{"kuv-qzb",
              "KUVQZB  W203GRD0000",
              "3 010",
              "$STARTED0",
              {"9999.00", "-287.97", "Vertical", "G 1000 / 1000"}},
        Meter{"kuv-qzdd", "KUVQZD  W181GRD0202", "3 010", "$STARTED0", {"-287.97", "287.97", "Inphase", "G 1000"}},
        Meter{"kuv-qz", "KUVQZ   W313GRD0002", "3 010", "$STARTED0", {"-287.97", "Vertical", "G1000"}},
        // The types without a settings file have GPS on, and so begin in the map.
        Meter{"kuv-qj3", "KUVQJ3  W   GPS0002", "3 011", "$STARTED1", {"M:V10"}, false},
        Meter{"kuv-type5", "KUVTY5  W   GPS0000", "3 011", "$STARTED1", {}, false}));

// In Auto mode every second frame is a reading, and every third of the quicker VKQZ. A status byte may be a CR, and its
// top bit counts for nothing.
TEST_P(ConductivitySurvey, WritesTheWholeFileByteForByte) {
  Rig rig({.program = GetParam().program});
  const unsigned speed = rig.device.instrument.Speed();
  OpenMonitor(rig);
  EXPECT_EQ(rig.device.instrument.Speed(), GetParam().setsBaudRate ? B9600 : speed);
  rig.Keys("F Return G");
  const platform::Tick go = rig.Now();
  std::string filler = Frame(rig, 32, 1, 1);
  if (IsQz(rig)) filler += filler;
  rig.Advance(100);
  rig.FromInstrument(filler + Frame(rig, '\r', -1234, 567));
  rig.Advance(100);
  rig.FromInstrument(filler + Frame(rig, 128 + 64 + 32 + 3, 9999, -9999));
  std::vector<std::string> shown = GetParam().shown;
  shown.emplace_back("M");
  EXPECT_THAT(rig.Texts(), IsSupersetOf(shown));
  rig.Keys("Return");
  rig.EndRun();

  EXPECT_THAT(rig.DataRecords(),
              ElementsAre(Padded(GetParam().magic, 23), "Hq122114A    0.200     ",
                          Padded("G   0.00   0.00 " + GetParam().gps, 23), "L0                     ",
                          "B       0.00           ", "AS            1.000    ", "Z21122026 14:05:00     ",
                          Record("*" + Format("14:05:00.%03u", go - 1000000), go),
                          Record(std::string("X") + GetParam().started, go),
                          Record("T" + Fields(rig, '\r', -1234, 567).substr(1), go + 100),
                          Record("T" + Fields(rig, 227, 9999, -9999).substr(1), go + 200), Record("X$PAUSED", go + 200),
                          Record("X$F      0", go + 200), Record("X$P      0", go + 200)));
}

void ManualWithBothCoils(Settings& settings, int samples) {
  Manual(settings, samples);
  settings.dipoleMode = DipoleMode::BOTH;
  settings.startStation = 10;
}

// A press of the trigger takes a reading of three samples, the mean of their counts truncated, and two readings
// make a station.
TEST(ConductivitySurvey, AManualReadingRecordsTheMeanOfItsSamplesAndTheSecondOfAStationItsNumber) {
  Rig rig({.program = "kuv-zj", .settings = [](Settings& s) { ManualWithBothCoils(s, 3); }});
  rig.StartLogging();
  const platform::Tick go = rig.Now();
  rig.FromInstrument(MeterFrame(32, 999, 99) + MeterFrame(96, 100, 10));
  EXPECT_TRUE(rig.Sees("Sample 1   of 3"));
  rig.FromInstrument(MeterFrame(96, 200, -21) + MeterFrame(32, 301, 32));
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"-50.08", "-0.02", "10.00"}));
  rig.FromInstrument(MeterFrame(8, 999, 99) + MeterFrame('H', -10, 0) + MeterFrame(8, -20, 0) + MeterFrame(8, -31, 0));
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"5.08", "Horizontal", "12.00"}));
  EXPECT_THAT(rig.RecordsOf("T23456"), ElementsAre(Record("T +0200+0007", go), Record("2\x08-0020+0000", go)));
}

TEST(ConductivitySurvey, AStationOfTheVkqzTakesEachComponentInEachDipole) {
  Rig rig({.program = "kuv-qz", .settings = [](Settings& s) {
             ManualWithBothCoils(s, 1);
             s.component = Component::BOTH;
           }});
  OpenMonitor(rig);
  rig.Keys("F Return G");
  Records leads;
  for (int press = 1; press <= 5; ++press) {
    rig.FromInstrument(MeterFrame(32 + 4 + 3, 0, std::nullopt) +
                       MeterFrame(64 + 32 + 4 + 3, -100 * press, std::nullopt));
    leads.push_back(rig.RecordsOf("T23456").back().substr(0, 7));
    EXPECT_TRUE(rig.Sees(press < 4 ? "10.00" : "12.00")) << press;
  }
  EXPECT_THAT(leads, ElementsAre("Tg-0100", "2g-0200", "3g-0300", "4g-0400", "Tg-0500"));
}

// A line of another kind takes the time of a frame, so it counts towards the next reading without being one.
TEST(ConductivitySurvey, AForeignLineCountsTowardsTheNextReading) {
  Rig rig({.program = "kuv-qzb", .settings = [](Settings& s) { s.readingInterval = 0.273F; }});
  rig.StartLogging();
  const std::string foreign = "X123456789AB\r";
  std::string frames;
  for (const int number : {0, 1, 2, 3, -1, 4, 5, 6}) frames += number < 0 ? foreign : MeterFrame(32, number, 0);
  rig.FromInstrument(foreign + frames);
  EXPECT_THAT(rig.RecordsOf("T"), ElementsAre(Record("T +0001+0000", rig.Now()), Record("T +0006+0000", rig.Now())));
}

TEST(ConductivitySurvey, TheWatchTriesForTenSecondsAfterABreakAndTheTypesWithoutAWatchNeverGiveUp) {
  Rig rig({.program = "kuv-zj"});
  rig.StartLogging();
  rig.Advance(5000, 500);
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"Conn Break", "TRYING..."}));
  rig.FromInstrument(MeterFrame(32, 1, 1) + MeterFrame(32, 2, 2));
  EXPECT_EQ(rig.RecordsOf("T").size(), 1);
  EXPECT_FALSE(rig.Sees("TRYING..."));
  rig.Advance(11500, 500);
  EXPECT_FALSE(rig.Sees("NO CONNECTION"));
  rig.Advance(500);
  EXPECT_TRUE(rig.Sees("NO CONNECTION Press <ENTER> or <OK> to STOP"));
  rig.Keys("Return");
  EXPECT_EQ(rig.WaitForExit(), 0);
  EXPECT_THAT(rig.Events(),
              ElementsAre("$STARTED0", "$CONN BREAK", "$CONN BREAK", "$CONN END", "$F      0", "$P      0"));

  Rig quiet({.program = "kuv-type5"});
  quiet.StartLogging();
  quiet.Advance(30000, 1000);
  EXPECT_THAT(quiet.Events(), ElementsAre("$STARTED1"));
  EXPECT_FALSE(quiet.Sees("Conn Break"));
}

TEST(ConductivitySurvey, TheRimzjShowsItsScreenWithoutReadingItsPortAndExitLeavesIt) {
  Rig rig({.program = "kuv-rimzj"});
  rig.Keys("L");
  rig.FromInstrument("T125,017\r");
  EXPECT_GT(rig.device.instrument.Unread(), 0);
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"Mon", "St:", "Exit"}));
  rig.Keys("X");
  EXPECT_TRUE(rig.Sees("Logging"));
  rig.Keys("L F Return G Return X Return");
  EXPECT_TRUE(rig.Sees("Logging"));
  EXPECT_EQ(rig.DataRecords().front(), Padded("KUVRIM  W   GPS0000", 23));
  EXPECT_EQ(rig.device.DataFiles().back(), rig.device.Storage() / "My Documents/DATAKUVRIM/122114A.RIM");
}

TEST(ConductivitySurvey, TypeFiveDrawsNoProfileLiveOrRedrawn) {
  Rig rig({.program = "kuv-type5"});
  rig.OpenFile();
  rig.Keys("T G");  // the profile in place of the map
  const bench::Picture empty = rig.Look("CurveWnd");
  for (int reading = 0; reading < 10; ++reading) rig.FromInstrument(MeterFrame(32, 40 * reading, -8 * reading));
  EXPECT_TRUE(rig.Look("CurveWnd") == empty);
  rig.Keys("Return P Return");
  EXPECT_TRUE(rig.Look("CurveWnd") == empty);
  EXPECT_EQ(rig.RecordsOf("T").size(), 5);
}

// Sends the lines in turn, each twice as fast as a VKQZ sends its frames.
class Lines final : public Simulator {
 public:
  explicit Lines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  double PeriodMs() const override { return 36; }
  std::string Emit(double /*seconds*/) override { return lines_.at(next_++ % lines_.size()); }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

TEST(ConductivitySurvey, TheVkqzIsTakenAtItsFirstWholeFrameAndASilentOneIsReported) {
  Rig rig({.program = "kuv-qz"});
  {
    const RunningSimulator meter(rig.device.instrument,
                                 std::make_unique<Lines>(Records{"T'+12\r", "T'-0250\r", "T'+1234567\r"}));
    rig.Keys("L");
  }
  EXPECT_TRUE(rig.Sees("Mon"));

  Rig silent({.program = "kuv-qz", .clockRate = 1});
  silent.Keys("L");
  silent.WaitFor("Instrument OFF or Disconnected");
  silent.Keys("Return");
  EXPECT_TRUE(silent.Sees("Logging"));
  EXPECT_TRUE(platform::SerialPort::Open(silent.device.instrument.Path(), {}).IsOpen());
}

struct Walk {
  const char* program;
  int samples = 0;  // in Manual mode with both dipoles, so that a station has two readings in one column; 0 for Auto
};

void PrintTo(const Walk& walk, std::ostream* out) {
  *out << walk.program;
  if (walk.samples > 0) *out << " manual, " << walk.samples << " samples";
}

class ConductivityRedraw : public testing::TestWithParam<Walk> {
 protected:
  // The curves wander with the step, and never meet. The samples of a Manual reading differ, so that the live
  // profile shows their mean only if it draws what is recorded.
  void WalkOn(int steps) {
    for (int step = 0; step < steps; ++step, ++step_) {
      const int wander = 40 * (step_ % 5) - 100 * (step_ % 3);
      if (GetParam().samples > 0) {
        rig.FromInstrument(Press(32, 300 + wander, -900 + wander) + Press(8, 600 - wander, -300 - wander));
      } else {
        const std::string frame = Frame(rig, 32 + 4 + 3, -300 - wander, 200 + wander);
        rig.FromInstrument(frame + frame + (IsQz(rig) ? frame : ""));
      }
    }
  }

  std::string Press(int status, int first, int second) const {
    std::string frames = MeterFrame(status, 0, 0) + MeterFrame(64 + status, first, second);
    for (int sample = 1; sample < GetParam().samples; ++sample)
      frames += MeterFrame(status, first + 150 * sample, second - 170 * sample);
    return frames;
  }

  Rig rig{{.program = GetParam().program, .settings = [](Settings& s) {
             if (GetParam().samples > 0) ManualWithBothCoils(s, GetParam().samples);
             s.channelThickness.fill(1);
           }}};
  int step_ = 0;
};

INSTANTIATE_TEST_SUITE_P(EachMeter, ConductivityRedraw,
                         testing::Values(Walk{"kuv-zj"}, Walk{"kuv-qzb", 1}, Walk{"kuv-qzdd"}, Walk{"kuv-qz"},
                                         Walk{"kuv-zj", 3}));

TEST_P(ConductivityRedraw, GivesThePixelsOfTheLiveProfileOfThisLineOnly) {
  OpenMonitor(rig);
  rig.Keys("F Return G");
  WalkOn(3);
  rig.Keys("Return Q Return G");
  const bench::Picture empty = rig.Look("CurveWnd");
  WalkOn(20);
  const bench::Picture live = rig.Look("CurveWnd");
  rig.Keys("Return P Return");
  EXPECT_FALSE(live == empty);
  EXPECT_TRUE(rig.Look("CurveWnd") == live);
}

// The stand-in for a VKQZ posts its frames, as a reader that keeps only their first seven characters.
TEST(ConductivitySurvey, TheShortFrameReaderRecordsABurstOnceAndInOrder) {
  Rig rig({.program = "kuv-qz", .settings = EveryFrame, .preparations = {{"switch-on", "qzSimulator"}}});
  {
    const RunningSimulator meter(rig.device.instrument, SimulateZj(rig.SavedSettings()));
    rig.Keys("L");
  }
  rig.Settle();
  rig.Keys("F Return G");
  std::string burst;
  Records expected;
  for (int number = 1; number <= 1000; ++number) {
    burst += MeterFrame(32 + 4, number, 9999);
    expected.push_back(Record(Format("T$%+05d", number), rig.Now()));
  }
  rig.FromInstrument(burst);
  EXPECT_EQ(rig.RecordsOf("T"), expected);
}

}  // namespace
}  // namespace kuv

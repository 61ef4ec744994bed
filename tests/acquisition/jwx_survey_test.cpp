/*
 * Runs the kuv-jwx program on scripted sentences and checks what is shown and what is recorded.
 * Sentences go in through FromInstrument, whole, in pieces or in bursts, and the clock moves
 * between them because the recording interval and the ticks depend on it. In stand-by the readings
 * are shown without being recorded; G starts recording and Return pauses it.
 */
#include <termios.h>

#include "bench/instruments/jwx.h"
#include "core/text.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;
using testing::ElementsAre;
using testing::IsSupersetOf;

// The field stays at 50000 and the count carries the number, which identifies the sentence on
// screen and in the file.
std::string Numbered(int number) { return JwxLine({{50000, number}}); }

RigOptions OneSensor() {
  return {.program = "kuv-jwx", .settings = [](Settings& s) { s.jwxSensorCount = 1; }};
}

TEST(JwxSurvey, WritesTheWholeFileByteForByteWithTheTickOfEachDollar) {
  Rig rig({.program = "kuv-jwx", .settings = [](Settings& s) {
             s.jwxSensorCount = 3;
             s.jwxBaudIndex = 7;
             s.jwxSensorOffset[2] = -1.25;
           }});
  rig.StartLogging();
  EXPECT_EQ(rig.device.instrument.Speed(), B38400);
  rig.Advance(200);
  // The first sentence has one block where three sensors need three, so it is dropped. The second
  // is left open and finished 30 ms later.
  rig.FromInstrument("$ 54012.125,0987\r\n$ 54012.125,0987,154020.500,");
  rig.Advance(30);
  rig.FromInstrument("0012, 48000.000,1100\r\n");
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"54012.125", "987", "-99999.992", "12", "48000.000", "1100"}));
  rig.Keys("Return");
  rig.EndRun();

  // The sentence keeps tick 1000352, when its dollar came, though it was whole at 1000382. Its
  // text is split after 26 characters and goes on in the = record. The file keeps 154020.500 as
  // received, while the screen shows the invalid value.
  EXPECT_THAT(rig.DataRecords(),
              ElementsAre("KUVJWX  W202GRD0 0 3  3   ", "Hq122114A    0.200        ", "G   0.00   0.00 3 010     ",
                          "G   0.00   1.00           ", "G  -1.25   3.00           ", "G   4.00   5.00           ",
                          "L0                        ", "B       0.00              ", "AS            1.000       ",
                          "Z21122026 14:05:00        ", "*14:05:00.152      1000152", "X$STARTED0         1000152",
                          "TT 54012.125,0987,154020.5", "=00,0012, 48000.000,1100  ", ">000001            1000352",
                          "X$PAUSED           1000382", "X$F      0         1000382", "X$P      0         1000382"));
  EXPECT_EQ(rig.device.DataFiles().back(), rig.device.Storage() / "My Documents/DATAKUVJWX/122114A.JWX");
}

TEST(JwxSurvey, RecordsTheFirstSentenceOfEachIntervalButShowsEveryOneInStandBy) {
  Rig rig(OneSensor());
  rig.StartLogging();
  // Sentences come at 0, 100, ... 500 ms after the start. With an interval of 200 ms, the third is
  // the first one due and the fifth the next.
  for (int number = 1; number <= 6; ++number) {
    rig.FromInstrument(Numbered(number));
    rig.Advance(100);
  }
  EXPECT_TRUE(rig.Sees("1.00"));
  rig.Keys("Return");
  rig.FromInstrument(Numbered(7) + Numbered(8));
  EXPECT_TRUE(rig.Sees("8"));
  EXPECT_THAT(rig.RecordsOf("T"), ElementsAre("TT 50000.000,0003         ", "TT 50000.000,0005         "));
  EXPECT_EQ(rig.Beeps(), 0);
}

TEST(JwxSurvey, EachPressOfTheMarkerKeyMarksFiveSentencesEvenAfterABurst) {
  Rig rig(OneSensor());
  rig.OpenFile();
  // Pressed in stand-by, this must not mark the first sentence recorded after Go.
  rig.Keys("F");
  std::string burst;
  for (int number = 0; number < 200; ++number) burst += Numbered(number);
  rig.FromInstrument(burst);

  rig.Keys("G");
  std::string leads;
  for (int number = 0; number < 7; ++number) {
    // The first press marks sentences 1 to 5. The second falls inside that mark and does not
    // lengthen it, so sentence 6 is a T again.
    if (number == 1 || number == 3) rig.Keys("F");
    rig.Advance(200);
    rig.FromInstrument(Numbered(number));
    // The second character of a T record is the lead of the sentence, T or M.
    leads += rig.RecordsOf("T").back()[1];
    EXPECT_EQ(rig.Sees("M"), leads.back() == 'M');
  }
  EXPECT_EQ(leads, "TMMMMMT");
}

// Six sensors share the room of four rows, or in portrait the room down to the buttons.
TEST(JwxSurvey, SixSensorsFitBesideEachOtherOnEveryScreen) {
  std::vector<JwxSensor> sensors;
  std::vector<std::string> shown = {"Ln :", "St :", "Pause"};
  for (int sensor = 1; sensor <= 6; ++sensor) {
    sensors.push_back({11111.111 * sensor, 1111 * sensor});
    // Fields are held as float, so the expected text has to be rounded through float too, or its
    // last decimals could differ.
    shown.insert(shown.end(), {Format("%.3f", static_cast<float>(11111.111 * sensor)), Format("%d", 1111 * sensor)});
  }
  for (const char* screen : kScreenSizes) {
    Rig rig({.program = "kuv-jwx", .screen = screen, .settings = [](Settings& s) { s.jwxSensorCount = 6; }});
    rig.StartLogging();
    rig.Advance(200);
    rig.FromInstrument(JwxLine(sensors));
    EXPECT_THAT(rig.Texts(), IsSupersetOf(shown)) << screen;
    EXPECT_THAT(rig.Crowded(), testing::IsEmpty()) << screen;
  }
}

}  // namespace
}  // namespace kuv

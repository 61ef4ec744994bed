/*
 * Runs the kuv-wjk logger through whole surveys and compares the records in its data file with the
 * sentences that were sent. The rig's clock moves only when a test advances it, which makes the
 * ticks in the expected records exact. The last test uses the program's own simulator instead and
 * therefore waits for records to appear.
 */
#include <termios.h>

#include "core/text.h"
#include "support/rig.h"

namespace kuv {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::MatchesRegex;

TEST(WjkSurvey, WritesTheWholeFileByteForByte) {
  Rig rig({.program = "kuv-wjk"});
  rig.StartLogging();
  EXPECT_EQ(rig.device.instrument.Speed(), B9600);
  rig.FromInstrument("$PDTQ,1700.125000000000,2000.5\r\n$GPGGA,1,2\r\n");
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"G1:", "1700.125", "G2:", "2000.500"}));
  // Shows up as the difference between the ticks of the two readings, 1000152 and 1000227.
  rig.Advance(75);
  rig.FromInstrument("$PDTQ,1234\r\n");
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"1234.000", "0.000", "1.00"}));
  rig.Keys("Return");
  // Sent after the pause, so it must be missing from the records below.
  rig.FromInstrument("$PDTQ,1,2\r\n");
  rig.EndRun();

  // A record is 26 characters wide. The first sentence has 30 characters, of which 25 fit behind
  // the T; the remaining "000.5" goes into a record that starts with "=". The $GPGGA line leaves
  // no record and takes no number.
  EXPECT_THAT(rig.DataRecords(),
              ElementsAre("KUVWJK  W326GRD0 0 2      ", "Hq122114A    0.200        ", "G   0.00   0.00 3 010     ",
                          "L0                        ", "B       0.00              ", "AS            1.000       ",
                          "Z21122026 14:05:00        ", "*14:05:00.152      1000152", "X$STARTED0         1000152",
                          "T$PDTQ,1700.125000000000,2", "=000.5                    ", ">000001            1000152",
                          "T$PDTQ,1234               ", ">000002            1000227", "X$PAUSED           1000227",
                          "X$F      0         1000227", "X$P      0         1000227"));
  EXPECT_EQ(rig.device.DataFiles().back(), rig.device.Storage() / "My Documents/DATAKUVWJK/122114A.WJK");
}

TEST(WjkSurvey, RecordsABurstOnceAndInOrderAndBeepsAtEveryThirteenth) {
  Rig rig({.program = "kuv-wjk", .settings = [](Settings& s) { s.wjkSensorCount = 1; }});
  rig.StartLogging();
  std::string burst;
  Records expected;
  for (int number = 1; number <= 1300; ++number) {
    burst += Format("$PDTQ,%d\r\n", number);
    // One T, six characters of tag and a number padded to 19 make the full 26. The clock stands
    // still during the burst, so one tick serves for all the sentences.
    expected.insert(expected.end(), {Format("T$PDTQ,%-19d", number), Stamped(Format(">%06d", number), 1000152)});
  }
  rig.FromInstrument(burst);
  EXPECT_EQ(rig.RecordsOf("T=>"), expected);
  // 1300 / 13 = 100.
  EXPECT_EQ(rig.Beeps(), 100);
}

TEST(WjkSurvey, AnItemThatCouldNotBeWrittenIsNeitherCountedNorAStation) {
  Rig rig({.program = "kuv-wjk"});
  rig.StartLogging();
  rig.Ask({"fail-files", "write", "2", "1"});
  rig.FromInstrument("$PDTQ,1,1\r\n");
  rig.WaitFor("Cannot write data file");
  rig.Keys("Return G");
  rig.FromInstrument("$PDTQ,2,2\r\n");
  // The sentence that failed has used up neither the number 000001 nor the station 0.00; the next
  // one gets both.
  EXPECT_THAT(rig.RecordsOf("T=>"), ElementsAre("T$PDTQ,2,2                ", ">000001            1000152"));
  EXPECT_TRUE(rig.Sees("0.00"));
}

TEST(WjkSurvey, TheSimulatorNeedsNoPortAndStopsWithEveryRun) {
  Rig rig({.program = "kuv-wjk", .preparations = {{"switch-on", "wjkSimulator"}}});
  rig.device.instrument.Unplug();
  // The second pass runs in the same program, and its records must again begin at >000001.
  for (int run = 0; run < 2; ++run) {
    rig.StartLogging();
    ASSERT_TRUE(bench::Eventually([&rig] { return rig.RecordsOf(">").size() >= 2; }));
    const int threads = rig.Logger().ThreadCount();
    rig.Keys("Return");
    rig.EndRun();
    // The thread count may fall a little after the run has ended, hence the wait.
    EXPECT_TRUE(bench::Eventually([&] { return rig.Logger().ThreadCount() < threads; }));
    EXPECT_THAT(rig.RecordsOf("T").front(), MatchesRegex("T\\$PDTQ,1[1-8]..,[1-3]... *"));
    EXPECT_THAT(rig.RecordsOf(">").front(), testing::StartsWith(">000001"));
  }
}

}  // namespace
}  // namespace kuv

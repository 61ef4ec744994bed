/*
 * Drives the GPS monitor window through the rig: keys and taps go in on one side and receiver
 * bytes on the other. The list, the button states and the bytes that reach the receiver are then
 * checked. Each test opens the window with "N"; after that "P" pauses, "G" resumes, "S" opens the
 * message to send and "X" leaves for "Survey Setup". The control numbers at the top tie these
 * checks to the window, and Highlighted() tells which button Enter would press.
 */
#include "support/rig.h"

namespace kuv {
namespace {

using bench::Eventually;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kList = 222;
constexpr int kCommandEdit = 452;
constexpr int kGo = 440;
constexpr int kPause = 441;
constexpr int kSend = 442;
constexpr int kExit = 443;
constexpr int kMessageEdit = 856;

const std::string kGga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47";

RigOptions WithGps(const std::string& screen = "480x640") {
  return {.screen = screen, .settings = [](Settings& s) { s.gpsEnabled = true; }};
}

// Of the buttons that are shown: "Go" and "Pause" take turns.
int Highlighted(Rig& rig) {
  // Asks for Go only while its caption is shown, otherwise for Pause, so a highlight left on the
  // hidden one of the pair is not reported. The result is 0 when none of the three is highlighted.
  for (const int id : {rig.Sees("Go") ? kGo : kPause, kSend, kExit})
    if (std::ranges::count(rig.StateOf(id), "highlighted") > 0) return id;
  return 0;
}

TEST(GpsMonitor, ShowsEachLineAsItCame) {
  Rig rig(WithGps());
  rig.Keys("N");
  // Mixes CR LF, an empty line and a bare LF: five line ends, but four entries, as the empty line
  // adds none.
  rig.FromGps("34,M,,*47\r\n" + kGga + "\r\n\r\n>5=1001\n$GPGSA,A,3\r\n");
  EXPECT_THAT(rig.EntriesOf(kList), ElementsAre("34,M,,*47", kGga, ">5=1001", "$GPGSA,A,3"));
  rig.Advance(7001);
  EXPECT_TRUE(Eventually([&rig] { return rig.EntriesOf(kList).back() == "NO DATA"; }));
}

TEST(GpsMonitor, SendsTheCommandWholeAndKeepsIt) {
  Rig rig(WithGps());
  rig.Keys("N S");
  EXPECT_EQ(rig.TextOf(kMessageEdit), "$PASHS,NME,POS,A,ON");
  rig.Keys("Return");
  EXPECT_EQ(rig.device.gps.Receive(), "$PASHS,NME,POS,A,ON\r\n");

  const std::string longest = "$PASHS,NME,GGA,A,ON,0.5,RMC,ZDA,GSA,GSV,VTG,GLL,X";
  // Pins the length the field is expected to hold: of the 57 characters typed below, 49 are kept
  // and sent.
  ASSERT_EQ(longest.size(), 49U);
  rig.Keys("P");
  rig.Press("Send");
  rig.Type(longest + "TOO LONG");
  rig.Press("OK");
  EXPECT_EQ(rig.device.gps.Receive(), longest + "\r\n");
  EXPECT_EQ(rig.TextOf(kCommandEdit), longest);
  EXPECT_EQ(Highlighted(rig), kPause) << "the monitor runs again after sending";
  rig.FromGps(kGga + "\r\n");
  EXPECT_THAT(rig.EntriesOf(kList), ElementsAre(kGga));

  // Escape leaves the message unsent, so the receiver gets nothing.
  rig.Keys("S Escape");
  EXPECT_EQ(rig.device.gps.Receive(), "");
}

TEST(GpsMonitor, PauseHoldsTheFeedOnceAndExitEndsItEvenWhilePaused) {
  Rig rig(WithGps());
  rig.Keys("N P");
  rig.FromGps(kGga + "\r\n");
  EXPECT_THAT(rig.EntriesOf(kList), IsEmpty());
  rig.Keys("P G");  // what came in the pause is dropped
  rig.FromGps("$GPGSA,A,3\r\n");
  EXPECT_THAT(rig.EntriesOf(kList), ElementsAre("$GPGSA,A,3"));

  rig.Keys("P X");
  EXPECT_TRUE(rig.Sees("Survey Setup"));
  rig.device.gps.Send(kGga + "\r\n");
  rig.Settle();
  EXPECT_GT(rig.device.gps.Unread(), 0) << "the feed goes on reading";
  rig.Keys("N");
  rig.FromGps("$GPGSA,A,3\r\n");
  EXPECT_THAT(rig.EntriesOf(kList), ElementsAre("$GPGSA,A,3"));
  EXPECT_EQ(Highlighted(rig), kPause);
}

TEST(GpsMonitor, ALineTakesTheKeysBackFromTheTappedCommandField) {
  Rig rig(WithGps());
  rig.Keys("N");
  rig.TapControl(kCommandEdit);
  rig.Keys("P");
  const std::string typed = rig.TextOf(kCommandEdit);
  ASSERT_NE(typed, "$PASHS,NME,POS,A,ON") << "the tapped field has the keys";
  EXPECT_EQ(Highlighted(rig), kPause);

  // The arriving line moves the keyboard away from the edit field, so the next "P" pauses instead
  // of being typed.
  rig.FromGps(kGga + "\r\n");
  rig.Keys("P");
  EXPECT_EQ(Highlighted(rig), kGo);
  rig.Keys("X");
  EXPECT_TRUE(rig.Sees("Survey Setup"));
  rig.Keys("N");
  EXPECT_EQ(rig.TextOf(kCommandEdit), typed) << "and they did not go into it";
}

TEST(GpsMonitor, TabPassesOverTheHiddenButtonAndEnterPressesTheHighlightedOne) {
  Rig rig(WithGps());
  rig.Keys("N");
  EXPECT_EQ(Highlighted(rig), kPause);
  // Three tabs make a full round, Pause to Send to Exit to Pause; a stop at the hidden Go would
  // end on Exit.
  rig.Keys("Tab Tab Tab");
  EXPECT_EQ(Highlighted(rig), kPause);
  rig.Keys("Return Tab");
  EXPECT_EQ(Highlighted(rig), kSend);
  rig.Keys("Tab Tab");
  EXPECT_EQ(Highlighted(rig), kGo);
  // Return presses Go, which puts the highlight on Pause; two tabs then reach Exit, and the last
  // Return leaves the window.
  rig.Keys("Return Tab Tab Return");
  EXPECT_TRUE(rig.Sees("Survey Setup"));
}

TEST(GpsMonitor, WithoutGpsItOpensNoPortAndExitOnlyHidesIt) {
  Rig rig;
  rig.Keys("N");
  rig.device.gps.Send(kGga + "\r\n");
  rig.Settle();
  EXPECT_GT(rig.device.gps.Unread(), 0);
  EXPECT_THAT(rig.EntriesOf(kList), IsEmpty());
  rig.Keys("X");
  EXPECT_TRUE(rig.Sees("Survey Setup"));
}

TEST(GpsMonitor, FitsEveryScreen) {
  for (const std::string screen : kScreenSizes) {
    SCOPED_TRACE(screen);
    Rig rig(WithGps(screen));
    rig.Keys("N");
    // Two sentences without a line end between them make one entry of double width, a harder case
    // for the layout.
    rig.FromGps(kGga + kGga + "\r\n");
    EXPECT_THAT(rig.Misfits(), IsEmpty());
    rig.Keys("P S");
    EXPECT_THAT(rig.Misfits(), IsEmpty());
  }
}

}  // namespace
}  // namespace kuv

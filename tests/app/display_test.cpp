#include "bench/display.h"
#include "acquisition/qzvq7/frame.h"
#include "bench/instruments/qzvq7.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;

// On an X server of this machine the windows' pixels reach the display from memory that the two share, past Qt.
// What the display shows must still be what the windows hold: as readings come, beneath a question and a window,
// and once each has gone.
TEST(OnAnXServer, TheDisplayShowsWhatTheWindowsHold) {
  const Display display("480x640", Display::Server::OWN);
  Rig rig({.environment = display.Environment()});
  // Readings of numbers in steps of `step`, and then the display as the server holds it.
  const auto showsAfterReadings = [&rig](int readings, int step) {
    for (int number = 0; number < readings; ++number) {
      rig.Advance(47);
      rig.FromInstrument(QzVq7Frame(kVertical, {0, 0, static_cast<std::uint16_t>(number * step), 0, 0, 0}));
    }
    return Eventually([&rig] {
      const Operator::AtWait seen = rig.SeenNow();
      return seen.displayed == seen.drawn;
    });
  };
  rig.StartLogging();
  EXPECT_TRUE(showsAfterReadings(40, 400)) << "while logging";

  rig.Keys("Return X");
  rig.WaitFor("Exit Logging?");
  EXPECT_TRUE(showsAfterReadings(10, 900)) << "beneath a question";
  rig.Keys("Escape");
  ASSERT_FALSE(rig.Sees("Exit Logging?"));
  EXPECT_TRUE(showsAfterReadings(10, 700)) << "once the question has gone";

  rig.Keys("R");
  rig.WaitFor("Profile Display Options");
  EXPECT_TRUE(showsAfterReadings(10, 500)) << "beneath a window";
  rig.Keys("C");
  ASSERT_FALSE(rig.Sees("Profile Display Options"));
  EXPECT_TRUE(showsAfterReadings(10, 300)) << "once the window has gone";
}

}  // namespace
}  // namespace kuv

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
  const auto reading = [&rig](std::uint16_t number) {
    rig.Advance(47);
    rig.FromInstrument(QzVq7Frame(kVertical, {0, 0, number, 0, 0, 0}));
  };
  const auto showsWhatIsHeld = [&rig] {
    return Eventually([&rig] {
      const Operator::AtWait seen = rig.SeenNow();
      return seen.displayed == seen.drawn;
    });
  };
  rig.StartLogging();
  for (std::uint16_t number = 0; number < 40; ++number) reading(number * 400);
  EXPECT_TRUE(showsWhatIsHeld()) << "while logging";

  rig.Keys("Return X");
  rig.WaitFor("Exit Logging?");
  for (std::uint16_t number = 0; number < 10; ++number) reading(number * 900);
  EXPECT_TRUE(showsWhatIsHeld()) << "beneath a question";
  rig.Keys("Escape");
  ASSERT_FALSE(rig.Sees("Exit Logging?"));
  for (std::uint16_t number = 0; number < 10; ++number) reading(number * 700);
  EXPECT_TRUE(showsWhatIsHeld()) << "once the question has gone";

  rig.Keys("R");
  rig.WaitFor("Profile Display Options");
  for (std::uint16_t number = 0; number < 10; ++number) reading(number * 500);
  EXPECT_TRUE(showsWhatIsHeld()) << "beneath a window";
  rig.Keys("C");
  ASSERT_FALSE(rig.Sees("Profile Display Options"));
  for (std::uint16_t number = 0; number < 10; ++number) reading(number * 300);
  EXPECT_TRUE(showsWhatIsHeld()) << "once the window has gone";
}

}  // namespace
}  // namespace kuv

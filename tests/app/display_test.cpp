#include "bench/display.h"
#include "acquisition/qzvq7/frame.h"
#include "bench/instruments/qzvq7.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;

// On an X server of this machine the windows' pixels reach the display from memory that the two share, past Qt.
// What the display shows must still be what the windows hold: as readings come, beneath a dialog and once it has
// gone.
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

  rig.Keys("Return R");
  rig.WaitFor("Profile Display Options");
  for (std::uint16_t number = 0; number < 10; ++number) reading(number * 900);
  EXPECT_TRUE(showsWhatIsHeld()) << "beneath a dialog";
  rig.Keys("Escape");
  for (std::uint16_t number = 0; number < 10; ++number) reading(number * 700);
  EXPECT_TRUE(showsWhatIsHeld()) << "once the dialog has gone";
}

}  // namespace
}  // namespace kuv

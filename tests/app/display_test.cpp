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

  rig.Keys("Return");
  struct Cover {
    const char* name;
    const char* open;
    const char* title;
    const char* close;
  };
  for (const auto& [name, open, title, close] :
       {Cover{"a question", "X", "Exit Logging?", "Escape"}, Cover{"a window", "R", "Profile Display Options", "C"}}) {
    SCOPED_TRACE(name);
    rig.Keys(open);
    rig.WaitFor(title);
    EXPECT_TRUE(showsAfterReadings(10, 900)) << "beneath it";
    rig.Keys(close);
    ASSERT_FALSE(rig.Sees(title));
    EXPECT_TRUE(showsAfterReadings(10, 700)) << "once it has gone";
  }
}

}  // namespace
}  // namespace kuv

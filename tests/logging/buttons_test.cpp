/*
 * Shows the logging window twice, with its file button disabled in between, and expects the second
 * showing to enable it again: a disabled state must not outlast the button it was set on.
 */
#include "logging/buttons.h"
#include "core/run_state.h"
#include "core/windows.h"
#include "support/fixtures.h"

namespace kuv {
namespace {

class LoggingButtons : public ScreenTest {};

TEST_F(LoggingButtons, AButtonMadeAgainIsEnabledWhateverTheOneBeforeItWas) {
  gLogging.state = LOG_MONITOR;
  ShowLoggingWindow();
  EnableMonitorButton(LoggingWindows::fileButton, false);
  EXPECT_FALSE(ButtonIsEnabled(LoggingWindows::fileButton));
  EXPECT_TRUE(ButtonIsEnabled(LoggingWindows::menuButton));

  ShowLoggingWindow();
  EXPECT_TRUE(ButtonIsEnabled(LoggingWindows::fileButton)) << "the command of a button that is enabled waits";
}

}  // namespace
}  // namespace kuv

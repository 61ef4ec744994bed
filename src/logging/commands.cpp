/*
 * Turns button presses and keys on the logging screen into commands and runs them.
 * LoggingOnCommand reduces both to a LogCommand, and Run settles what it means in the present
 * state. Commands with a dialog are looked up in kCommands and go through RunInFrame, which holds
 * the plot meanwhile. During logging only the primary command gets through, and it pauses.
 */
#include "logging/commands.h"

#include "core/run_state.h"
#include "core/windows.h"
#include "logging/buttons.h"
#include "logging/file_commands.h"
#include "logging/gps_warning_mask.h"
#include "logging/instrument_commands.h"
#include "logging/keys.h"
#include "logging/line_commands.h"
#include "logging/map_commands.h"
#include "logging/map_options.h"
#include "logging/menu.h"
#include "logging/profile_options.h"
#include "logging/scale_commands.h"
#include "logging/states.h"

namespace kuv {
namespace {

// Gives the same result as closing the menu without a choice.
Afterwards HideMenuCommand() { return Afterwards::RESTORE; }

// Those that mean the same while monitoring and in stand-by.
constexpr std::pair<LogCommand, FramedCommand> kCommands[] = {
    {LOGCMD_EXIT, ExitCommand},
    {LOGCMD_NEW_LINE, NewLineCommand},
    {LOGCMD_NEW_STATION, NewStationCommand},
    {LOGCMD_COMMENT, CommentCommand},
    {LOGCMD_SCALE_MAP, MapScaleCommand},
    {LOGCMD_SCALE_PROFILE, ScaleProfileCommand},
    {LOGCMD_MAP_OPTIONS, MapOptionsCommand},
    {LOGCMD_PROFILE_OPTIONS, ProfileOptionsCommand},
    {LOGCMD_TOGGLE_VIEW, ToggleViewCommand},
    {LOGCMD_NULL, NullCommand},
    {LOGCMD_EXTERNAL_FILE, ExternalFileCommand},
    {LOGCMD_ASCII_FILE, AsciiFileCommand},
    {LOGCMD_HIDE_MENU, HideMenuCommand},
    {LOGCMD_SPEED_SCALE, SpeedScaleCommand},
    {LOGCMD_GAIN_HIGH, GainHighCommand},
    {LOGCMD_GAIN_LOW, GainLowCommand},
    {LOGCMD_GPS_WARNING, GpsWarningCommand},
    {LOGCMD_COORDINATES, CoordinatesCommand},
    {LOGCMD_CALIBRATE, CalibrateCommand},
    {LOGCMD_REMOVE_CALIBRATION, RemoveCalibrationCommand},
};

// Null for a code that is not in the table, which both callers test for.
FramedCommand FramedCommandOf(LogCommand command) {
  for (const auto& [code, framed] : kCommands)
    if (code == command) return framed;
  return nullptr;
}

// The menu is open in the frame of the command that it gives, so that the plot holds still under it too.
Afterwards MenuCommand() {
  const FramedCommand chosen = FramedCommandOf(ChooseFromMenu());
  // The chosen command is called directly, because the menu's frame is already around it and a
  // second one would save the image again. The run may have ended while the menu was open, so
  // loggingActive is tested once more.
  return chosen != nullptr && gLogging.loggingActive ? chosen() : Afterwards::RESTORE;
}

bool IsButtonCommand(LogCommand command) { return command >= LOGCMD_PRIMARY && command <= LOGCMD_MENU; }

void Run(LogCommand command) {
  // A button command's code is also its button's position, which is why it can serve as the index
  // here.
  if (IsButtonCommand(command) && !ButtonIsEnabled(command)) return;
  const bool monitoring = gLogging.state == LOG_MONITOR;
  switch (command) {
    // Goes through Run again, so the focused button gets the same enabled test as one that is
    // touched.
    case LOGCMD_PRESS_FOCUSED: return Run(LogCommand{gLogWindows.focusButton});
    case LOGCMD_FOCUS_NEXT: return MoveButtonFocus(1);
    case LOGCMD_FOCUS_PREV: return MoveButtonFocus(-1);
    case LOGCMD_MENU: return RunInFrame(MenuCommand);
    // Go runs without the frame, so no repaint follows it from here.
    case LOGCMD_PRIMARY: return monitoring ? RunInFrame(FileCommand) : GoCommand();
    case LOGCMD_SECONDARY:
      // SecondButtonNulls also chose the label in CreateButtons, so the command agrees with what
      // the button says. The nested Run finds it in the table.
      return monitoring ? Run(SecondButtonNulls() ? LOGCMD_NULL : LOGCMD_SCALE_MAP) : RunInFrame(QuickLineCommand);
    default:
      if (const FramedCommand framed = FramedCommandOf(command); framed != nullptr && gLogging.loggingActive)
        RunInFrame(framed);
  }
}

}  // namespace

void LoggingOnCommand(const platform::Message& message) {
  if (!gLogging.loggingActive) return;
  // A press with id 462 becomes 2, the place of Exit in both sets.
  const LogCommand command =
      message.id == platform::kKeyDown ? CommandOfKey(message.code) : LogCommand{message.code - kFirstButtonId};
  if (!IsLogging()) {
    Run(command);
  } else if (command == LOGCMD_PRIMARY) {
    PauseCommand();
  }
}

}  // namespace kuv

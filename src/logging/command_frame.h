// The frame that a command with a dialog runs in.
//
// Readings and positions keep arriving while the dialog is open. The plot's image is put aside first and the map
// holds still; afterwards the screen is repainted, and the plot comes back in the way that the command asks for.
#pragma once

namespace kuv {

enum class Afterwards {
  RESTORE,         // the plot is as it was
  CLEAR_PROFILE,   // a new line begins; the map is as it was
  REDRAW_PROFILE,  // from the data file; the map is as it was
  NOTHING,         // the command has drawn the plot itself
  STAY_ASIDE,      // an options window is open, and finishes the command when it closes
};

using FramedCommand = Afterwards (*)();

// A command must not go on when its dialog returns after the run has ended. Its dialog is then dismissed, which
// looks like Cancel, and the frame does nothing more.
void RunInFrame(FramedCommand command);

// The second half of the frame.
void FinishCommand(Afterwards afterwards);

}  // namespace kuv

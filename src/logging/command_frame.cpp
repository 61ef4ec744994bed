/*
 * Holds the plot still around a command and brings the screen back afterwards, as the command's
 * result asks.
 */
#include "logging/command_frame.h"

#include "acquisition/instrument.h"
#include "acquisition/link_switch.h"
#include "plots/plot_windows.h"
#include "plots/profile.h"
#include "positioning/map_view.h"

namespace kuv {

void RunInFrame(FramedCommand command) {
  // Drawing stops before the image is saved, so that nothing new is drawn in between.
  gLogging.drawingEnabled = false;
  SaveOrRestoreMapImage(MapImage::SAVE);
  FinishCommand(command());
}

void FinishCommand(Afterwards afterwards) {
  if (!gLogging.loggingActive) return;
  if (!IsLogging()) ResetQ5();
  // Drawing stays off until the options window calls FinishCommand again with another value.
  if (afterwards == Afterwards::STAY_ASIDE) return;

  if (afterwards != Afterwards::NOTHING) {
    if (afterwards == Afterwards::REDRAW_PROFILE) RestartPlots();
    RepaintLoggingAndCurve();
    RepaintBarWindows();
    if (afterwards == Afterwards::RESTORE || gLogging.mapShown) {
      SaveOrRestoreMapImage(MapImage::RESTORE);
    } else if (afterwards == Afterwards::REDRAW_PROFILE) {
      RedrawLineProfile();
    }
  }
  gMapView.snapshotHeld = false;
  gLogging.drawingEnabled = true;
}

}  // namespace kuv

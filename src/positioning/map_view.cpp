#include "positioning/map_view.h"

#include "core/windows.h"

namespace kuv {

void SaveOrRestoreMapImage(MapImage what) {
  const platform::Canvas canvas(gLogWindows.curve);
  gMapView.snapshotHeld = what == MapImage::SAVE && !gMapView.snapshotHeld;
  if (gMapView.snapshotHeld) {
    const platform::Size size = gLogWindows.curve.ClientSize();
    gMapView.snapshot = canvas.Grab({0, 0, size.width, size.height});
  } else {
    canvas.Paste(gMapView.snapshot, {0, 0});
  }
}

}  // namespace kuv

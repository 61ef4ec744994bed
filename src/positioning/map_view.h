// The plot window's image, which commands put aside while their dialogs are open.
#pragma once

#include "platform/canvas.h"

namespace kuv {

struct MapView {
  platform::Bitmap snapshot;
  bool snapshotHeld = false;  // between a save and the restore that follows it
};

inline MapView gMapView;

enum class MapImage { SAVE, RESTORE };

// Saving while an image is held puts that image back instead.
void SaveOrRestoreMapImage(MapImage what);

}  // namespace kuv

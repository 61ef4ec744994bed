// The north-up map in the plot window: grid, external positions, track and cursor, each over the one before.
//
// Ground positions lie at map pixels, x to the east and y to the south, and the view is the part of that plane
// which the window shows. Painting does not bring the map back: it exists only as the pixels drawn here. So a
// scroll copies them and draws just what it uncovers, and commands put them aside while their dialogs are open.
#pragma once

#include <optional>

#include "platform/canvas.h"
#include "positioning/ground.h"

namespace kuv {

struct MapView {
  // Window pixels. The map area runs from 0 up to and including the first two.
  int areaRight = 0;
  int areaBottom = 0;
  int centreX = 0;
  int centreY = 0;

  // Map pixels.
  int viewLeft = 0;
  int viewTop = 0;
  int viewRight = 0;
  int viewBottom = 0;

  GroundPoint origin;  // lies at the map pixel (centreX, centreY)
  double pixelsPerUnit = 0;
  double prevPixelsPerUnit = 0;  // until the view has followed a change of scale

  bool started = false;  // the window has had the map drawn around this origin
  bool cursorSaved = false;
  platform::Rect cursorArea;
  platform::Bitmap cursorBackground;

  platform::Bitmap snapshot;
  bool snapshotHeld = false;  // between a save and the restore that follows it
};

inline MapView gMapView;

// The area, the view, the scale and the grid with which a run starts.
void ResetMapView();

// Makes this place the origin and turns the view to it. The next position draws the map anew.
void AnchorMap(GroundPoint origin);

// Takes up gSettings.mapScale. Both screen indexes are then out of date.
void ApplyMapScale();

platform::Point MapPixelOf(GroundPoint place);

// Moves the cursor, and the view when the cursor nears an edge. `sensor` is a position that has just been stored.
void UpdateMapPosition(GroundPoint antenna, std::optional<GroundPoint> sensor = std::nullopt);

// What becomes of the track's last position: it keeps its place in the window, or it is brought into view.
enum class TrackRebuild { SCALE_CHANGED = 1, MAP_SHOWN = 2 };

void RebuildTrackScreenIndex(TrackRebuild reason);
void RebuildExternalScreenIndex();

// All but the cursor, which comes back with the next position. The indexes and the grid are taken as they stand.
void RedrawMap();

enum class MapImage { SAVE, RESTORE };

// Saving while an image is held puts that image back instead.
void SaveOrRestoreMapImage(MapImage what);

}  // namespace kuv

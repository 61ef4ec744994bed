// The north-up map in the plot window: grid, external positions, track and cursor, each over the one before.
//
// Ground positions lie at map pixels, x to the east and y to the south, and the view is the part of that plane
// which the window shows. Painting does not bring the map back: it exists only as the pixels drawn here. So a
// scroll copies them and draws just what it uncovers, and commands put them aside while their dialogs are open.
// Whatever has moved the map, it shows what a full redraw would show, with one cursor.
#pragma once

#include "platform/canvas.h"
#include "positioning/ground.h"

namespace kuv {

// The cursor as drawn, and the pixels that it covers.
struct MapCursor {
  bool saved = false;  // `background` holds what lies under the cursor on the map
  platform::Rect area;
  platform::Bitmap background;
};

// The map's pixels while a dialog covers them, and what was known of them.
struct MapSnapshot {
  platform::Bitmap image;
  MapCursor cursor;
  int mappedCount = 0;
};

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

  bool started = false;  // the window shows the map around this origin
  MapCursor cursor;

  MapSnapshot snapshot;
  bool snapshotHeld = false;  // between a save and the restore that follows it
};

inline MapView gMapView;

// The area, the view, the scale and the grid with which a run starts.
void ResetMapView();

// Makes this place the origin, at the run's first position, and turns the view to it. The next position draws the
// map anew.
void AnchorMap(GroundPoint origin);

// Takes up gSettings.mapScale. Both screen indexes are then out of date.
void ApplyMapScale();

// x = (int)(centreX + (E - origin E) x pixelsPerUnit), y = (int)(centreY - (N - origin N) x pixelsPerUnit), in
// doubles and truncated toward zero.
platform::Point MapPixelOf(GroundPoint place);

// While the map is shown. Moves the cursor to the antenna, and the view when the cursor nears an edge or has
// jumped away; draws the track positions that were stored since the map last moved or was drawn.
void UpdateMapPosition(GroundPoint antenna);

// What becomes of the track's last position: it keeps its place in the window, or it is brought into view.
enum class TrackRebuild { SCALE_CHANGED = 1, MAP_SHOWN = 2 };

void RebuildTrackScreenIndex(TrackRebuild reason);
void RebuildExternalScreenIndex();

// The full redraw, while the map is shown: ClearMapArea, the grid, the external positions and the track points of
// the view. The cursor comes back with the next position. The indexes and the grid are taken as they stand.
void RedrawMap();

// White over the whole window.
void ClearMapArea();

enum class MapImage { SAVE, RESTORE };

// Saving while an image is held puts that image back instead; restoring puts back the last image saved, once more
// if need be. Restoring also brings back the cursor that the image shows.
void SaveOrRestoreMapImage(MapImage what);

}  // namespace kuv

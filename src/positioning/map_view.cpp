/*
 * Keeps the pixels of the plot window in step with the track, the external positions and the view.
 * Ground positions become map pixels in MapPixelOf and are gathered in screen indexes, from which
 * DrawMapArea repaints any part of the window. UpdateMapPosition is the live path: it lifts the
 * cursor, scrolls or redraws if the view has to move, adds the new track points and puts the
 * cursor back, in that order. gTrackStore.mappedCount tells how much of the track the index
 * already holds.
 */
#include "positioning/map_view.h"

#include <utility>

#include "core/drawing_kit.h"
#include "core/run_state.h"
#include "core/screen_metrics.h"
#include "core/windows.h"
#include "platform/clock.h"
#include "positioning/external_positions.h"
#include "positioning/map_grid.h"
#include "positioning/map_symbols.h"
#include "positioning/track_store.h"

namespace kuv {
namespace {

using platform::Canvas;
using platform::Point;
using platform::Rect;

Rect WholeWindow() {
  const platform::Size size = gLogWindows.curve.ClientSize();
  return {0, 0, size.width, size.height};
}

Rect Widened(const Rect& area, int by) { return {area.left - by, area.top - by, area.right + by, area.bottom + by}; }

// With viewLeft at 120, the map pixel x = 150 is drawn at window x = 30.
Point InWindow(Point pixel) { return {pixel.x - gMapView.viewLeft, pixel.y - gMapView.viewTop}; }

// Northing is subtracted because y grows downwards. The scale is a parameter so that
// RebuildTrackScreenIndex can also ask where a place lay before a change of scale.
Point PixelAtScale(GroundPoint place, double pixelsPerUnit) {
  const MapView& map = gMapView;
  return {ToPixel(map.centreX + (place.easting - map.origin.easting) * pixelsPerUnit),
          ToPixel(map.centreY - (place.northing - map.origin.northing) * pixelsPerUnit)};
}

// The index holds map pixels, not window pixels, so it outlasts any movement of the view; a new
// origin or scale makes it out of date.
ScreenIndex IndexOf(const std::vector<GroundPoint>& positions) {
  ScreenIndex index;
  for (const GroundPoint& place : positions) index.InsertScreenPoint(MapPixelOf(place));
  return index;
}

void IndexWholeTrack() {
  gTrackStore.screen = IndexOf(gTrackStore.positions);
  // Without this, MapNewTrackPositions would insert and draw the same positions again.
  gTrackStore.mappedCount = static_cast<int>(gTrackStore.positions.size());
}

void SetView(int left, int top, int width, int height) {
  MapView& map = gMapView;
  map.viewLeft = ToPixel(left);
  map.viewTop = ToPixel(top);
  map.viewRight = map.viewLeft + width;
  map.viewBottom = map.viewTop + height;
}

void MoveView(int dx, int dy) {
  const MapView& map = gMapView;
  SetView(map.viewLeft + dx, map.viewTop + dy, map.viewRight - map.viewLeft, map.viewBottom - map.viewTop);
}

// The view gets slightly narrower than the map area: an areaRight of 235 gives a centreX of 117
// and a width of 232. That affects only the tests for nearness to an edge, as drawing uses just
// the view's left and top.
void CentreViewOn(Point pixel) {
  const int halfWidth = gMapView.centreX - 1;
  const int halfHeight = gMapView.centreY - 1;
  SetView(pixel.x - halfWidth, pixel.y - halfHeight, 2 * halfWidth, 2 * halfHeight);
}

bool IsInView(Point pixel) {
  const MapView& map = gMapView;
  return pixel.x > map.viewLeft && pixel.x < map.viewRight && pixel.y > map.viewTop && pixel.y < map.viewBottom;
}

void DrawTrackPoint(const Canvas& canvas, Point at) {
  DrawMapSymbol(canvas, at, gSettings.savedMarkStyle, gDrawingKit.trackPen, gDrawingKit.trackBrush);
}

void DrawExternalPosition(const Canvas& canvas, Point at) {
  DrawMapSymbol(canvas, at, gSettings.externalMarkStyle, gDrawingKit.externalPen, gDrawingKit.externalBrush);
}

// Every marker that reaches into this area of the window, whole.
void DrawMarkers(const Canvas& canvas, const Rect& area, const ScreenIndex& index, void (*draw)(const Canvas&, Point)) {
  // For an area from x = 50 to 80, centres from 43 to 87 are looked up, since a marker centred
  // outside can still reach in.
  const Rect centres = Widened(area, kMarkerReach);
  const int left = gMapView.viewLeft;
  const int top = gMapView.viewTop;
  index.ForEachIn({left + centres.left, top + centres.top, left + centres.right, top + centres.bottom},
                  [&](Point pixel) { draw(canvas, InWindow(pixel)); });
}

void DrawTrackPointsInRect(const Canvas& canvas, const Rect& area) {
  DrawMarkers(canvas, area, gTrackStore.screen, DrawTrackPoint);
}

void DrawExternalPositionsInRect(const Canvas& canvas, const Rect& area) {
  DrawMarkers(canvas, area, gExternalPositions.screen, DrawExternalPosition);
}

// As a full redraw would draw it.
void DrawMapArea(const Canvas& canvas, const Rect& area) {
  // Scroll passes empty strips for an axis that hasn't moved.
  if (area.Width() <= 0 || area.Height() <= 0) return;
  canvas.Fill(area, gDrawingKit.whiteBrush);
  DrawGridColumns(canvas, area);
  DrawGridRows(canvas, area);
  DrawExternalPositionsInRect(canvas, area);
  // External markers spill over the area's edge, and the track belongs on top of them there too.
  DrawTrackPointsInRect(canvas, Widened(area, 2 * kMarkerReach));
}

void DrawWholeMap(const Canvas& canvas) {
  DrawMapArea(canvas, WholeWindow());
  gMapView.started = true;
  // The cursor has gone with the old pixels, and pasting its background now would put a stale
  // patch on the new map.
  gMapView.cursor.saved = false;
}

// The positions stored since the map last drew, which a full redraw draws from the index.
template <typename Draw>
void MapNewTrackPositions(Draw draw) {
  TrackStore& track = gTrackStore;
  // mappedCount is the first position not yet in the index, and it advances with each insertion,
  // so a second call finds nothing left to do.
  for (; track.mappedCount < std::ssize(track.positions); ++track.mappedCount) {
    const Point pixel = MapPixelOf(track.positions[track.mappedCount]);
    track.screen.InsertScreenPoint(pixel);
    draw(pixel);
  }
}

// The cursor has to be lifted beforehand, or its pixels would be copied along with the map. View
// and grid move first because DrawMapArea reads both for the uncovered strips.
void Scroll(const Canvas& canvas, int dx, int dy) {
  MoveView(dx, dy);
  ShiftGridLines(dx, dy);
  // In window pixels after the move. With areaRight at 200 and dx = 30, columns 0 to 170 are kept
  // and come from 30 to 200; with dx = -30, columns 30 to 200 come from 0 to 170.
  const Rect kept = {std::max(-dx, 0), std::max(-dy, 0), gMapView.areaRight - std::max(dx, 0),
                     gMapView.areaBottom - std::max(dy, 0)};
  canvas.Copy({kept.left + dx, kept.top + dy, kept.right + dx, kept.bottom + dy}, {kept.left, kept.top});
  const Rect whole = WholeWindow();
  // The upper and lower strips take the full width and the side strips only the kept height, so
  // they don't overlap. They run to the window's edge, beyond the map area, which the copy leaves
  // out.
  DrawMapArea(canvas, {0, 0, whole.right, kept.top});
  DrawMapArea(canvas, {0, kept.bottom, whole.right, whole.bottom});
  DrawMapArea(canvas, {0, kept.top, kept.left, kept.bottom});
  DrawMapArea(canvas, {kept.right, kept.top, whole.right, kept.bottom});
}

// How far the view has to move along one axis: not at all, or so that the position is well inside the margin.
int ShiftToKeep(int position, int low, int high) {
  // In a view from 0 to 200 with a margin of 20 and a reanchor distance of 60, a position at 190
  // gives a shift of 50 and ends up at 140, which is 60 from the edge; one at 10 gives -50 and
  // ends up at 60.
  if (position < low + gSettings.mapEdgeMargin) return position - gSettings.mapReanchorDistance - low;
  if (position > high - gSettings.mapEdgeMargin) return position + gSettings.mapReanchorDistance - high;
  return 0;
}

// A jump is too far to scroll, so the map is drawn anew around the position, with all that lies there.
void KeepInView(const Canvas& canvas, Point pixel) {
  const MapView& map = gMapView;
  const int dx = ShiftToKeep(pixel.x, map.viewLeft, map.viewRight);
  const int dy = ShiftToKeep(pixel.y, map.viewTop, map.viewBottom);
  const int reanchor = gSettings.mapReanchorDistance;
  // From this shift on, no more than the reanchor distance would be left to copy along that axis.
  if (std::abs(dx) >= map.areaRight - reanchor || std::abs(dy) >= map.areaBottom - reanchor) {
    CentreViewOn(pixel);
    DrawWholeMap(canvas);
  } else if (dx != 0 || dy != 0) {
    Scroll(canvas, dx, dy);
  }
}

// `saved` stays set, as PlaceCursor takes a new background later in the same update.
void LiftCursor(const Canvas& canvas) {
  const MapCursor& cursor = gMapView.cursor;
  if (cursor.saved) canvas.Paste(cursor.background, {cursor.area.left, cursor.area.top});
}

void PlaceCursor(const Canvas& canvas, Point at) {
  const MapStyle& style = gMapStyle;
  const Rect cross =
      platform::RectAt(at.x - style.cursorArm, at.y - style.cursorArm, style.cursorSpan, style.cursorSpan);
  // A wide pen reaches beyond the ends of its lines.
  MapCursor& cursor = gMapView.cursor;
  cursor.area = Widened(cross, gDrawingKit.cursorPen.width / 2);
  // Grabbed before the cursor is drawn, or lifting it would paste the cursor itself back.
  cursor.background = canvas.Grab(cursor.area);
  cursor.saved = true;
  DrawMapCursor(canvas, at);
}

}  // namespace

void ResetMapView() {
  MapView& map = gMapView = {};
  const int inset = IsSmallScreen() ? 3 : 5;
  map.areaRight = gScreenMetrics.curveWidth - inset;
  map.areaBottom = gScreenMetrics.curveHeight - inset;
  map.centreX = map.areaRight / 2;
  map.centreY = map.areaBottom / 2;
  // The scale is derived from areaRight and the anchoring uses the scale, so these steps can't
  // change places.
  ApplyMapScale();
  AnchorMap({});
}

// Both indexes are rebuilt because their pixels are counted from the origin. With the view back at
// 0, 0 the origin lies at the window's centre, where ComputeGridLines puts its lines.
void AnchorMap(GroundPoint origin) {
  MapView& map = gMapView;
  map.origin = origin;
  map.started = false;
  map.prevPixelsPerUnit = map.pixelsPerUnit;
  SetView(0, 0, map.areaRight, map.areaBottom);
  ComputeGridLines();
  IndexWholeTrack();
  RebuildExternalScreenIndex();
}

// The scale setting is the ground length across the map: 100 units over an areaRight of 200 make 2
// pixels per unit. The former value is kept for RebuildTrackScreenIndex.
void ApplyMapScale() {
  const float pixelsPerUnit = static_cast<float>(gMapView.areaRight) / static_cast<float>(gSettings.mapScale);
  gMapView.prevPixelsPerUnit = std::exchange(gMapView.pixelsPerUnit, pixelsPerUnit);
}

Point MapPixelOf(GroundPoint place) { return PixelAtScale(place, gMapView.pixelsPerUnit); }

void UpdateMapPosition(GroundPoint antenna) {
  if (!gLogging.mapShown) return;
  const Canvas canvas(gLogWindows.curve);
  if (!gMapView.started) DrawWholeMap(canvas);
  LiftCursor(canvas);
  const Point cursor = MapPixelOf(antenna);
  KeepInView(canvas, cursor);
  // After the view has settled, since InWindow depends on it, and before the cursor, so that the
  // background grabbed for it includes the new points.
  MapNewTrackPositions([&](Point pixel) { DrawTrackPoint(canvas, InWindow(pixel)); });
  PlaceCursor(canvas, InWindow(cursor));
}

void RebuildTrackScreenIndex(TrackRebuild reason) {
  // Taken before the return for an empty track, so that an old scale isn't left over for a later
  // rebuild.
  const double prevPixelsPerUnit = std::exchange(gMapView.prevPixelsPerUnit, gMapView.pixelsPerUnit);
  if (gTrackStore.positions.empty()) return;
  IndexWholeTrack();
  const Point last = MapPixelOf(gTrackStore.positions.back());
  if (reason == TrackRebuild::SCALE_CHANGED) {
    const Point before = PixelAtScale(gTrackStore.positions.back(), prevPixelsPerUnit);
    // If the last position goes from map pixel 300 to 500, the view moves by 200 as well and the
    // position keeps its window pixel.
    MoveView(last.x - before.x, last.y - before.y);
  } else if (!IsInView(last)) {
    CentreViewOn(last);
  }
  ForgiveSilence();  // on a slow device this takes a while, in which no reading could be handled
}

void RebuildExternalScreenIndex() { gExternalPositions.screen = IndexOf(gExternalPositions.positions); }

void RedrawMap() {
  if (!gLogging.mapShown) return;
  // Only indexed, not drawn: the full redraw that follows draws them from the index.
  MapNewTrackPositions([](Point) {});
  DrawWholeMap(Canvas(gLogWindows.curve));
}

void ClearMapArea() { Canvas(gLogWindows.curve).Fill(WholeWindow(), gDrawingKit.whiteBrush); }

void SaveOrRestoreMapImage(MapImage what) {
  const Canvas canvas(gLogWindows.curve);
  MapView& map = gMapView;
  // True only for a save with no image held; a second save and any restore take the other branch.
  map.snapshotHeld = what == MapImage::SAVE && !map.snapshotHeld;
  if (map.snapshotHeld) {
    map.snapshot = {canvas.Grab(WholeWindow()), map.cursor, gTrackStore.mappedCount};
  } else if (!map.snapshot.image.pixels.empty()) {
    canvas.Paste(map.snapshot.image, {0, 0});
    // The pasted image shows the cursor of that time, so the next LiftCursor needs the background
    // belonging to it.
    map.cursor = map.snapshot.cursor;
    // Positions stored meanwhile are drawn with the next one; the index holds each pixel once.
    gTrackStore.mappedCount = std::min(gTrackStore.mappedCount, map.snapshot.mappedCount);
  }
}

}  // namespace kuv

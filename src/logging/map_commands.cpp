#include "logging/map_commands.h"

#include "acquisition/instrument.h"
#include "core/config_file.h"
#include "core/dialog_fields.h"
#include "core/numbers.h"
#include "core/screen_metrics.h"
#include "core/services.h"
#include "core/setting_lists.h"
#include "core/status_panel.h"
#include "core/windows.h"
#include "platform/sound.h"
#include "plots/plot_windows.h"
#include "plots/profile.h"
#include "positioning/external_positions.h"
#include "positioning/map_grid.h"
#include "positioning/map_view.h"
#include "positioning/sentence.h"
#include "resources/dialogs/map_dialogs.h"

namespace kuv {
namespace {

using namespace resources;

struct MapScale {
  int scale = 1;  // across the map
  float interval = 0;
};

// The scale is at least the smallest, the interval 0 or more, and the grid has no more than its intervals across the
// map.
MapScale Limited(MapScale wanted) {
  wanted.scale = std::max(wanted.scale, kSmallestMapScale);
  wanted.interval = std::max(wanted.interval, 0.0F);
  if (wanted.interval > 0 && static_cast<float>(wanted.scale) / wanted.interval > kMostGridIntervals)
    wanted.interval = static_cast<float>(wanted.scale) / kMostGridIntervals;
  return wanted;
}

// The copies that the open dialog works on. A field that the operator has not edited stands for its setting as it
// is, although it shows two decimals; an edited one for its number as typed, rounded only as the file rounds it.
MapScale gMapScale;

void ShowScale(const Dialog& dialog, int scale) { dialog.Item(IDC_MAP_SCALE).SetText(Format("%d", scale)); }

void ShowInterval(const Dialog& dialog, float interval) {
  dialog.Item(IDC_GRID_INTERVAL).SetText(Format("%.2f", interval));
}

void InitMapScale(Dialog& dialog) {
  gMapScale = {gSettings.mapScale, gSettings.gridInterval};
  ShowScale(dialog, gMapScale.scale);
  ShowInterval(dialog, gMapScale.interval);
  const char* unit = kLengthUnits.at(Index(gSettings.units)).scaleLabel;
  for (const int id : {IDC_SCALE_UNIT, IDC_INTERVAL_UNIT}) dialog.Item(id).SetText(unit);
}

// The limits apply as the operator leaves a field, so that what is being typed is not changed under the fingers.
// Only a field whose number a limit changes is written again. A grid interval that is no finite number leaves the
// one before, and the field shows it.
void LimitMapScale(Dialog& dialog, int id) {
  MapScale typed = gMapScale;
  bool unusable = false;
  if (id == IDC_MAP_SCALE) {
    typed.scale = ParseInt(dialog.Item(id).Text());
  } else if (id == IDC_GRID_INTERVAL) {
    const std::optional<double> interval = ReadNumber(dialog, id);
    unusable = !interval;
    typed.interval = interval ? ToFloat(*interval) : gMapScale.interval;
  } else {
    return;
  }
  gMapScale = Limited(typed);
  if (gMapScale.scale != typed.scale) ShowScale(dialog, gMapScale.scale);
  if (gMapScale.interval != typed.interval || unusable) ShowInterval(dialog, gMapScale.interval);
}

// Every edited field has been taken in by then.
void StoreMapScale(Dialog&) {
  gSettings.mapScale = gMapScale.scale;
  ApplyMapScale();
  gSettings.gridInterval = gMapScale.interval;
  AccessConfigFile(ConfigAccess::SAVE);
}

void GetNewMapScaleDlgProc(Dialog& dialog, const platform::Message& message) {
  HandleDialog(dialog, message, {.init = InitMapScale, .ok = StoreMapScale, .change = LimitMapScale});
}

bool GivesGridCoordinates(GpsInputType type) {
  const std::optional<GpsSentenceTable> table = SentenceTableOf(type);
  return !table || IsGridSentence(*table);
}

// A receiver of grid coordinates has no latitude and longitude to show, so the list begins with metres, and each
// entry is named by its unit.
Entries GridDisplayEntries() {
  Entries entries;
  for (const CoordinateEntry& display : kCoordinateDisplays)
    if (display.unit) entries.emplace_back(kLengthUnits.at(Index(*display.unit)).label);
  return entries;
}

Field CoordinatesField() {
  if (!GivesGridCoordinates(gSettings.gpsInputType))
    return ListField(IDC_COORDINATES, LabelsOf(kCoordinateDisplays, &CoordinateEntry::label),
                     gSettings.coordinateDisplay);
  return ListField(IDC_COORDINATES, GridDisplayEntries(), gSettings.coordinateDisplay,
                   Index(CoordinateDisplay::UTM_METERS));
}

void ShowCoordinates(Dialog& dialog) {
  if (GivesGridCoordinates(gSettings.gpsInputType) && gSettings.coordinateDisplay == CoordinateDisplay::LAT_LON)
    gSettings.coordinateDisplay = CoordinateDisplay::UTM_METERS;
  CoordinatesField().show(dialog);
}

void StoreCoordinates(Dialog& dialog) {
  CoordinatesField().store(dialog);
  AccessConfigFile(ConfigAccess::SAVE);
}

void GetCoordinatesDisplayDlgProc(Dialog& dialog, const platform::Message& message) {
  HandleDialog(dialog, message, {.init = ShowCoordinates, .ok = StoreCoordinates});
}

// While a long track is drawn. The coordinate that the notice covers comes back with the next position. The
// redraw keeps the message loop from coming round, so the notice is put on the display before it begins.
void ShowPleaseWait(int indent) {
  platform::Rect field = gStatusPanel.coordinate2;
  FillField(field);
  field.left += indent;
  WriteField(field, "Please Wait...", gDrawingKit.fontBold);
  platform::ShowDrawingNow();
}

void ClearPleaseWait() { FillField(gStatusPanel.coordinate2); }

void Repaint() {
  RepaintLoggingAndCurve();
  RepaintBarWindows();
}

void FollowMapScale() {
  RebuildTrackScreenIndex(TrackRebuild::SCALE_CHANGED);
  ComputeGridLines();
  RebuildExternalScreenIndex();
}

}  // namespace

void RedrawWholeMap() {
  RebuildExternalScreenIndex();
  RedrawMap();
}

Afterwards MapScaleCommand() {
  {
    const SoftKeyboard keyboard(SoftKeyboard::AT_ONCE);
    if (RunDialog(GetNewMapScale(), GetNewMapScaleDlgProc) != platform::kOk) return Afterwards::RESTORE;
  }
  FollowMapScale();
  Afterwards afterwards = Afterwards::RESTORE;
  if (gLogging.mapShown) {
    Repaint();
    ShowPleaseWait(ByOrientation(ScaleX(15), 0));
    RedrawWholeMap();
    ClearPleaseWait();
    afterwards = Afterwards::NOTHING;
  }
  platform::Beep(platform::Sound::BEEP, 2);
  return afterwards;
}

// Only a run with both an instrument and GPS has both views.
Afterwards ToggleViewCommand() {
  if (!gSettings.gpsEnabled || !gSettings.instrumentEnabled) return Afterwards::RESTORE;
  gLogging.mapShown = !gLogging.mapShown;
  Repaint();
  if (gLogging.mapShown) {
    ShowPleaseWait(0);
    RebuildTrackScreenIndex(TrackRebuild::MAP_SHOWN);
    RedrawWholeMap();
    ClearPleaseWait();
    platform::Beep(platform::Sound::BEEP, 2);
  } else {
    RestartPlots();
    RedrawLineProfile();
  }
  return Afterwards::NOTHING;
}

Afterwards CoordinatesCommand() {
  RunDialog(GetCoordinatesDisplay(), GetCoordinatesDisplayDlgProc);
  return Afterwards::RESTORE;
}

}  // namespace kuv

/*
 * Fits the global settings to the model, then works out what depends on them. Model defaults go in
 * first, so that the configuration file can replace them. Loading that file derives again, or the
 * dependents would still match the defaults.
 */
#include "core/defaults.h"

#include "core/gps_sentence_table.h"
#include "core/map_style.h"
#include "core/models.h"
#include "core/numbers.h"
#include "core/plot_setup.h"
#include "core/reading_rate.h"
#include "core/screen_metrics.h"

namespace kuv {
namespace {

using enum InstrumentType;

// A conductivity meter other than RIMZJ keeps the ranges that the settings start with.
void SetDisplayRanges() {
  if (!IsConductivityMeter()) {
    gSettings.displayMin = ModelIs(JWX) ? 30000 : 0;
    gSettings.displayMax = ModelIs(JWX) ? 80000 : 2000;
  } else if (ModelIs(RIMZJ)) {
    gSettings.displayMax = 10;
    gSettings.inphaseDisplayMin = 0;
    gSettings.inphaseDisplayMax = 20;
  }
}

}  // namespace

void SetInstrumentDefaults() {
  // QZVQ7 is the one conductivity meter with the long record, 27 against 24.
  gBuildOptions.recordLength = IsConductivityMeter() && !ModelIs(QZVQ7) ? DATA_RECORD_LENGTH_SHORT : DATA_RECORD_LENGTH;
  if (ModelIs(QZVQ7) && gSettings.softKeyboard) gSettings.pauseKey = PauseKey::ENTER;
  if (IsKrvEdition()) {
    gSettings.jqVq7Model = JqVq7Model::HIGH_POWER;
    gSettings.readingInterval = 0.1F;
  }
  if (ModelIs(QZDD, QZ, QJ3)) gSettings.component = Component::CONDUCTIVITY;
  if (ModelIs(QZDD)) gSettings.dipoleMode = DipoleMode::BOTH;
  SetDisplayRanges();
  DeriveSettings();
}

void DeriveSettings() {
  constexpr int kReanchorBeyondMargin = 20;
  ComputeReadingRate();
  SetChannelCount();
  ComputePlotScales();
  SetGpsSentenceTable();
  SetCursorSize(gSettings.currentMarkStyle);
  gSettings.gpsDisplayIntervalMs = GpsDisplayIntervalMs(gSettings.gpsDisplayRate);
  gSettings.stationIncrement = StationIncrementOf(gSettings.surveyMode);
  // Step 0 gives a margin of 10% of the curve width and step 6 gives 40%, which leaves a fifth
  // between two such margins.
  gSettings.mapEdgeMargin = ToInt((5 * gSettings.mapMarginStep + 10) * 0.01 * gScreenMetrics.curveWidth);
  gSettings.mapReanchorDistance = gSettings.mapEdgeMargin + kReanchorBeyondMargin;
}

void SetChannelCount() { gPlotSetup.channelCount = ThisModel().channels.count; }

}  // namespace kuv

/*
 * Checks that a survey can start, resets the state of the last run and opens what the new one
 * needs. Refusals come first, before anything is changed. ResetRun and ResetScreen then prepare
 * the shared run state and the plots, after which the output port, the instrument, the logging
 * screen and the GPS follow in that order. A failure of the output or the instrument takes the
 * start back.
 */
#include "app/run_start.h"

#include "acquisition/instrument.h"
#include "acquisition/ports.h"
#include "app/start_screen.h"
#include "core/plot_setup.h"
#include "core/reading_rate.h"
#include "core/windows.h"
#include "logging/buttons.h"
#include "logging/layout.h"
#include "platform/dialog.h"
#include "plots/plot_windows.h"
#include "plots/profile.h"
#include "positioning/positioning.h"

namespace kuv {
namespace {

// The two roles that share a port, as the message names them.
std::optional<std::string> PortConflict() {
  // A role that is not in use has the port 0.
  const int instrument = gSettings.instrumentEnabled ? InstrumentComNumber() : 0;
  const int gps = gSettings.gpsEnabled ? GpsComNumber() : 0;
  const int output = gSettings.dataOutput ? OutputComNumber() : 0;
  const int marker = MarkerComNumber();
  // The port 0 never clashes: with GPS and output both at 0 this is false, with both at 2 it is
  // true and the operator reads "GPS and Output". When three roles share a port, the first pair in
  // the order below is named.
  const auto same = [](int one, int other) { return one != 0 && one == other; };
  if (same(marker, gps)) return "Ext. Marker and GPS";
  if (same(marker, output)) return "Ext. Marker and Output";
  if (same(gps, output)) return "GPS and Output";
  if (same(instrument, output)) return "Instrument and Output";
  if (same(instrument, gps)) return "Instrument and GPS";
  return std::nullopt;
}

bool SetupIsPossible() {
  // One of the two is enough for a survey; only a run with neither is refused.
  if (!gSettings.gpsEnabled && !gSettings.instrumentEnabled) {
    platform::ShowMessage("Instrument Disabled and GPS Disabled", "Not Possible to Get Anything",
                          platform::Icon::WARNING);
    return false;
  }
  const std::optional<std::string> conflict = PortConflict();
  if (conflict) platform::ShowMessage("Same Port Assigned for " + *conflict, "Serial Port");
  return !conflict;
}

void ResetRun() {
  gLogging.readerMode = SurveyMode::AUTO;
  gLogging.modeAtStart = gSettings.surveyMode;
  gLogging.readingsPerStation = ReadingsPerStation();
  // Averaging needs Manual mode and more than one sample: 5 samples per reading switch it on, 1
  // leaves it off.
  gLogging.stationAveraging = IsConductivityMeter() && !ModelIs(InstrumentType::RIMZJ) &&
                              gSettings.surveyMode == SurveyMode::MANUAL && gSettings.samplesPerReading > 1;
  gLogging.dovelScanSeen = {};
  // With both sources in use the operator's last choice of view stays. With one, the view follows
  // it: GPS alone shows the map, the instrument alone does not.
  if (!gSettings.instrumentEnabled || !gSettings.gpsEnabled) gLogging.mapShown = gSettings.gpsEnabled;
  gReadingDisplay.beepCount = 0;
  gTrigger.markerKeyDown = false;
  gTrigger.jwxMarkCount = 0;
  gStation.value = gSettings.startStation;
  RestartStations();
  ComputeReadingRate();
}

void ResetScreen() {
  LayoutChannelFields();
  SelectProfileRows();
  ComputePlotScales();
  RestartPlots();
  ShowButtons();
  EnableButtonsForNewRun();
}

bool ConnectOutput() {
  // No output wanted counts as success, and the port is then not touched.
  if (!gSettings.dataOutput || OpenOutputPort()) return true;
  platform::ShowMessage("Cannot open Output port", "Serial Port");
  return false;
}

void StartGps() {
  PreparePositioning();
  // Nothing is reported back to StartLogging: if the port does not open, the run goes on without a
  // GPS reader.
  if (OpenGpsPort()) StartGpsReader(gPorts.gps);
}

void ShowLoggingScreen() {
  gLogging.loggingViewShown = true;
  gLogging.screenClosed = false;
  gAppWindows.logging.Show();
  RepaintLoggingAndCurve();
  RepaintBarWindows();
}

}  // namespace

void StartLogging() {
  // Does not return once the uptime limit has passed, so the state of the last run is then left as
  // it was.
  StopWhenUpTooLong();
  if (!SetupIsPossible()) return;
  ResetRun();
  ResetScreen();
  // Set before the ports are opened and taken back if that fails. While it is set, MainOnCommand
  // ignores the menu's keys.
  gLogging.loggingActive = true;
  // The output opens first, and its failure keeps the instrument from being started.
  // StopInstrument therefore also runs for an instrument that was never started.
  if (!ConnectOutput() || (gSettings.instrumentEnabled && !StartInstrument())) {
    StopInstrument();
    gLogging.loggingActive = false;
    return;
  }
  ShowLoggingScreen();
  if (gSettings.gpsEnabled) StartGps();
}

}  // namespace kuv

/*
 * Sets positioning up for a run, starts its reader thread and takes everything down again. The
 * memory that is free at the start fixes how many positions the track can hold, and
 * StopWhenTrackIsFull ends the program once that number is reached.
 */
#include "positioning/positioning.h"

#include "core/run_state.h"
#include "core/services.h"
#include "core/text.h"
#include "core/windows.h"
#include "datafile/writers.h"
#include "platform/dialog.h"
#include "platform/file.h"
#include "platform/power.h"
#include "positioning/external_positions.h"
#include "positioning/gps_fix.h"
#include "positioning/gps_reader.h"
#include "positioning/map_view.h"
#include "positioning/total_station.h"
#include "positioning/track_store.h"

namespace kuv {
namespace {

using platform::Icon;

void WarnOfShortTrack(int positions) {
  // At one position per second, 1800 positions are shown as 0.5 hours.
  constexpr double kPositionsPerHour = 3600;
  platform::ShowMessage(Format("%s %d\r\n(%3.1f%s", "Max Number of Positions:", positions,
                               positions / kPositionsPerHour, " hours at 1 position/s)"),
                        "WARNING", Icon::WARNING);
}

}  // namespace

int PrepareTrackBuffers() {
  gTrackStore.maxPositions = TrackPositionsFitting(platform::FreeMemory());
  // Room for the whole track is reserved at once, so that appending up to maxPositions never has
  // to reallocate it.
  gTrackStore.positions.reserve(gTrackStore.maxPositions);
  ResetMapView();
  return gTrackStore.maxPositions;
}

void PreparePositioning() {
  const int positions = PrepareTrackBuffers();
  if (positions == 0) {
    platform::ShowMessage("Not enough memory to run this program\r\n", "PROGRAM STOP", Icon::WARNING);
    StopProgram();
  }
  if (positions < kMostTrackPositions) WarnOfShortTrack(positions);
  gGpsFix = {};
}

// The total station has a reader of its own.
void StartGpsReader(const platform::SerialPort& port) {
  // The port is captured by value because the thread outlives this call and its reference.
  if (gSettings.gpsInputType == GpsInputType::RTS_TRIMBLE)
    return gWorkers.gpsThread.Start([port] { RtsReaderThread(port); });
  gWorkers.gpsThread.Start([port] { GpsReaderThread(port); });
}

void StopWhenTrackIsFull() {
  if (!IsTrackFull()) return;
  // The sources are halted first, so that no more readings come in while the file is being closed.
  gWorkers.gpsThread.Suspend();
  if (gSettings.instrumentEnabled) {
    gAppWindows.logging.KillTimer(IDT_LOGGING);
    gWorkers.readerThread.Suspend();
  }
  gLogging.state = LOG_MONITOR;
  // Makes IsMapLive false, so a position handled from here on no longer draws.
  gLogging.drawingEnabled = false;
  // The closing records and the sync come before the message, so the file doesn't depend on when
  // the operator answers.
  WriteClosingRecords(gTrackStore.positionCount);
  platform::FinishSyncing();
  platform::ShowMessage(
      "Maximum number of GPS positions reached.\r\nCurrent data file is saved.\r\nPress OK to end program.", "STOP",
      Icon::WARNING);
  StopProgram();
}

void StopGpsReader() {
  gPorts.gps.Close();
  gWorkers.gpsThread.Stop();
}

void StopPositioning() {
  // The reader stops before the state it feeds is cleared. The map area and the track limit are
  // reset as well, so PreparePositioning has to come before another run.
  StopGpsReader();
  gGpsSentence.recordedCount = 0;
  ForgetRtsBlocks();
  gGpsFix = {};
  gTrackStore = {};
  gExternalPositions = {};
  gMapView = {};
}

}  // namespace kuv

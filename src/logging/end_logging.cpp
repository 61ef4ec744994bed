/*
 * Takes a logging run down in a fixed order: data still under way is recorded, the closing records
 * are written, and only then are the instrument, positioning and data file released and the run's
 * windows closed. A forced end outside LOG_MONITOR goes on to report a write failure and stop the
 * program.
 */
#include "logging/end_logging.h"

#include <utility>

#include "acquisition/instrument.h"
#include "core/run_state.h"
#include "core/services.h"
#include "core/windows.h"
#include "datafile/data_file.h"
#include "datafile/writers.h"
#include "platform/dialog.h"
#include "plots/plot_windows.h"
#include "positioning/positioning.h"
#include "positioning/total_station.h"
#include "positioning/track_store.h"

namespace kuv {
namespace {

bool OperatorStays() {
  if (platform::AskYesNo("Exit Logging?", "Confirm Exit", platform::Icon::QUESTION)) return false;
  if (gLogging.loggingActive && !gLogging.mapShown && !ModelIs(InstrumentType::DOVEL)) {
    RepaintLoggingAndCurve();
    RedrawLineProfile();
  }
  return true;
}

// Commands that wait in one of these find, when they go on, that the run has ended.
void CloseWindowsOfRun() {
  platform::DismissDialogs();
  gAppWindows.profileOptions.Destroy();
  gAppWindows.mapOptions.Hide();
  gAppWindows.logging.Hide();
}

void ReleaseRun() {
  StopInstrument();
  StopPositioning();
  CloseDataFile();
  gDataFile.jwxItemCount = 0;
  gDataFile.wjkItemCount = 0;
  gLogging.state = LOG_MONITOR;
  gLogging.loggingActive = false;
  gLogging.loggingViewShown = false;
  gLogging.screenClosed = true;
  gLogging.drawingEnabled = true;
}

}  // namespace

bool EndLogging(Ending ending) {
  // Read before ReleaseRun puts the state back to LOG_MONITOR; read after it, a forced end would
  // never stop the program.
  const bool monitoring = gLogging.state == LOG_MONITOR;
  // The run can end while the question is up, so staying is reported only if loggingActive still
  // holds.
  if (ending == Ending::ASKED && !monitoring && OperatorStays()) return !gLogging.loggingActive;

  EndRecording();
  WriteClosingRecords(gTrackStore.positionCount);
  ReleaseRun();
  CloseWindowsOfRun();
  if (ending == Ending::FORCED && !monitoring) {
    platform::FinishSyncing();
    ReportDataFileFailure();
    StopProgram();
  }
  return true;
}

void EndRecording() {
  TakeInFramesOnTheirWay();
  RecordRtsBlockUnderWay();
  if (IsLogging()) gLogging.state = LOG_STANDBY;
}

void ReportDataFileFailure() {
  // Whatever else fails while the message is up is the same trouble.
  static bool reporting = false;
  // The exchange runs only when there is a failure, so a call with nothing to report leaves the
  // flag clear.
  if (!gDataFile.failed || std::exchange(reporting, true)) return;
  platform::ShowMessage("Cannot write data file", "FILE ERROR", platform::Icon::WARNING);
  gDataFile.failed = false;
  reporting = false;
}

}  // namespace kuv

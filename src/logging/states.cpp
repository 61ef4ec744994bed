#include "logging/states.h"

#include "acquisition/instrument.h"
#include "acquisition/link_switch.h"
#include "core/corrections.h"
#include "core/plot_setup.h"
#include "core/services.h"
#include "core/status_panel.h"
#include "core/windows.h"
#include "datafile/create.h"
#include "datafile/data_file.h"
#include "datafile/writers.h"
#include "logging/buttons.h"
#include "logging/end_logging.h"
#include "logging/panel_paint.h"
#include "plots/profile.h"
#include "positioning/sensor_offset.h"

namespace kuv {
namespace {

void EnterState(LogState state) {
  gLogging.state = state;
  ShowLogState();
  ShowButtons();
}

// When the instrument does not follow, the operator chooses between ending the run and staying in stand-by. False
// when the switch failed, whatever the choice.
bool SwitchLink(bool (*toState)()) {
  if (!gSettings.instrumentEnabled || toState()) return true;
  if (!EndLogging(Ending::ASKED)) ResumeNormalLink();
  return false;
}

void StopRecording() {
  EndRecording();
  EnterState(LOG_STANDBY);
  // Green means "recorded", and the next reading, which would take it away, may be long in coming.
  gAppWindows.logging.Repaint();
  SwitchLink(SwitchLinkToStandby);
}

}  // namespace

Afterwards FileCommand() {
  const SoftKeyboard keyboard(SoftKeyboard::ON_TAP);
  if (!CreateDataFile()) return Afterwards::RESTORE;
  EnterState(LOG_STANDBY);
  return Afterwards::CLEAR_PROFILE;
}

void GoCommand() {
  if (gCalibration.active) return;
  // What came in stand-by is shown in stand-by, and not recorded.
  TakeInFramesOnTheirWay();
  if (gSettings.surveyMode != SurveyMode::MANUAL) gLogging.readerMode = gSettings.surveyMode;
  if (!SwitchLink(SwitchLinkToLogging)) return;
  gTrigger.latch = Latch::RELEASED;
  BeginNewPath();
  RestartPlots();
  BreakCurves();
  EnterState(LOG_LOGGING);
  gDataFile.loggingStartTick = platform::TickCount();
  WriteTextRecord(gLogging.mapShown ? "$STARTED1" : "$STARTED0", REC_EVENT);
}

void PauseCommand() {
  EndRecording();
  WriteTextRecord("$PAUSED", REC_EVENT);
  ReopenDataFile();
  StopRecording();
}

Afterwards ExitCommand() {
  const SoftKeyboard keyboard(SoftKeyboard::ON_TAP);
  EndLogging(Ending::ASKED);
  return Afterwards::RESTORE;
}

void LoggingOnDataFileError() {
  if (gDataFile.failed && IsLogging()) StopRecording();
  ReportDataFileFailure();
}

}  // namespace kuv

#include "logging/line_commands.h"

#include "acquisition/instrument.h"
#include "core/config_file.h"
#include "core/run_state.h"
#include "core/services.h"
#include "core/text.h"
#include "datafile/writers.h"
#include "platform/dialog.h"

namespace kuv {
namespace {

// The settings already describe the new line.
Afterwards BeginLine() {
  gStation.value = gSettings.startStation;
  RestartStations();
  if (WriteLineHeaderRecords()) WriteTimeRecord();
  AccessConfigFile(ConfigAccess::SAVE);
  return Afterwards::CLEAR_PROFILE;
}

}  // namespace

Afterwards QuickLineCommand() {
  const std::string line = Format("%.2f", ParseDouble(gSettings.surveyLine) + gSettings.lineIncrement);
  const SoftKeyboard keyboard(SoftKeyboard::ON_TAP);
  if (!platform::AskYesNo("Proposed Line: " + line, "Quick Line")) return Afterwards::RESTORE;
  gSettings.surveyLine = line.substr(0, kLongestLineName);
  if (gSettings.lineSequence == LineSequence::ALTERNATE) {
    gSettings.startStation = gStation.value;
    gSettings.stationIncrement = -gSettings.stationIncrement;
    gSettings.lineDirection = Opposite(gSettings.lineDirection);
  }
  return BeginLine();
}

}  // namespace kuv

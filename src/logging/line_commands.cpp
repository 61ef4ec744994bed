/*
 * Starts new lines and stations and records comments. A quick line follows from the current
 * settings after one question, while a new line goes through a dialog filled with a proposal. Both
 * put the new line into gSettings and then call BeginLine, which takes the start station from
 * there, writes the header records and saves the settings. A new station changes only the station
 * in force and leaves the line's settings alone.
 */
#include "logging/line_commands.h"

#include "acquisition/instrument.h"
#include "core/config_file.h"
#include "core/dialog_fields.h"
#include "core/numbers.h"
#include "core/run_state.h"
#include "core/screen_metrics.h"
#include "core/services.h"
#include "core/setting_lists.h"
#include "core/status_panel.h"
#include "core/text.h"
#include "core/windows.h"
#include "datafile/writers.h"
#include "platform/dialog.h"
#include "plots/profile.h"
#include "resources/dialogs/line_dialogs.h"

namespace kuv {
namespace {

using namespace resources;

constexpr std::size_t kLongestComment = 11;

// The name that follows the current one, which is taken as a number.
std::string NextLineName() { return Format("%.2f", ParseDouble(gSettings.surveyLine) + gSettings.lineIncrement); }

// Where the next line begins and which way it runs. Walked back and forth, a line begins where the last one ended.
struct LineProposal {
  double start = 0;
  double increment = 0;
  LineDirection direction = LineDirection::WEST;
};

// With the station at 100 and an increment of 5, any sequence but ONE_WAY proposes a start at 100,
// an increment of -5 and the opposite direction. ONE_WAY proposes the settings as they are.
// Nothing is stored here.
LineProposal ProposeLine() {
  if (gSettings.lineSequence == LineSequence::ONE_WAY)
    return {gSettings.startStation, gSettings.stationIncrement, gSettings.lineDirection};
  return {gStation.value, -gSettings.stationIncrement, Opposite(gSettings.lineDirection)};
}

// The next reading is the first of a station, which it does not join to the last line's curves.
void RestartLine() {
  RestartStations();
  BreakCurves();
}

// The settings already describe the new line.
Afterwards BeginLine() {
  // Needs startStation to be final: an alternating quick line has just set it to the current
  // station, which therefore stays, while a one-way line jumps back to its start.
  gStation.value = gSettings.startStation;
  RestartLine();
  // The time record is written only if the header records were, so it does not stand without them.
  if (WriteLineHeaderRecords()) WriteTimeRecord();
  AccessConfigFile(ConfigAccess::SAVE);
  return Afterwards::CLEAR_PROFILE;
}

const Entries kSequences = {kLineSequences.begin(), kLineSequences.end()};
const Entries kDirections = LabelsOf(kLineDirections, &DirectionEntry::label);

void ShowNewLine(Dialog& dialog) {
  dialog.Item(IDC_CURRENT_LINE).SetName(gSettings.surveyLine);
  dialog.Item(IDC_LAST_STATION).SetText(Format("%.3f", gStation.value));
  dialog.Item(IDC_NEW_LINE).SetText(NextLineName());
  dialog.Item(IDC_NEW_LINE).LimitText(kLongestLineName);
  // The proposal is a local that the fields only show, so Cancel leaves the settings untouched. It
  // is worked out once, when the dialog opens, and choosing another sequence does not change it.
  LineProposal proposal = ProposeLine();
  ShowFields(dialog, {NumberField(IDC_LINE_INCREMENT, "%.2f", gSettings.lineIncrement),
                      ListField(IDC_LINE_SEQUENCE, kSequences, gSettings.lineSequence),
                      ListField(IDC_LINE_DIRECTION, kDirections, proposal.direction),
                      NumberField(IDC_START_STATION, "%.3f", proposal.start),
                      NumberField(IDC_STATION_INCREMENT, "%.3f", proposal.increment)});
}

// Nothing is recorded yet: the caller begins the line.
void StoreNewLine(Dialog& dialog) {
  gSettings.surveyLine = StorableLineName(dialog.Item(IDC_NEW_LINE).Text());
  // The three values that the dialog showed from a proposal are read into a local and copied to
  // the settings below. The number field works on a double, while the increment is narrowed to a
  // float when it is stored.
  LineProposal line = {gSettings.startStation, gSettings.stationIncrement, gSettings.lineDirection};
  // The number formats are empty because these fields are only stored, never shown.
  StoreFields(dialog,
              {NumberField(IDC_LINE_INCREMENT, "", gSettings.lineIncrement),
               ListField(IDC_LINE_SEQUENCE, kSequences, gSettings.lineSequence),
               ListField(IDC_LINE_DIRECTION, kDirections, line.direction),
               NumberField(IDC_START_STATION, "", line.start), NumberField(IDC_STATION_INCREMENT, "", line.increment)});
  gSettings.startStation = line.start;
  gSettings.stationIncrement = ToFloat(line.increment);
  gSettings.lineDirection = line.direction;
}

void GetNewLineDlgProc(Dialog& dialog, const platform::Message& message) {
  HandleDialog(dialog, message, {.init = ShowNewLine, .ok = StoreNewLine});
}

void ShowNewStation(Dialog& dialog) {
  dialog.Item(IDC_FIRST_STATION).SetText(Format("%.3f", gSettings.startStation));
  dialog.Item(IDC_STATION_NOW).SetText(Format("%.3f", gStation.value));
}

// The station in force takes the next reading, which begins a new curve.
void StoreNewStation(Dialog& dialog) {
  // Goes straight into the station in force; startStation keeps the line's own beginning, which
  // the dialog shows beside it.
  StoreFields(dialog, {NumberField(IDC_NEW_STATION, "", gStation.value)});
  RestartLine();
  ShowStation();
  // As with a new line, the time follows only a station record that was written.
  if (WriteStationRecord()) WriteTimeRecord();
}

void GetNewStationDlgProc(Dialog& dialog, const platform::Message& message) {
  HandleDialog(dialog, message, {.init = ShowNewStation, .ok = StoreNewStation});
}

void ShowComment(Dialog& dialog) { dialog.Item(IDC_COMMENT).LimitText(kLongestComment); }

void StoreComment(Dialog& dialog) { WriteTextRecord(dialog.Item(IDC_COMMENT).Text(), REC_COMMENT); }

// Cancel tells whether a comment was typed, so that its loss can be pointed out.
void GetCommentDlgProc(Dialog& dialog, const platform::Message& message) {
  // Cancel is caught before HandleDialog sees it, since the result has to depend on the text typed
  // so far.
  if (message.id == platform::kCommand && message.code == platform::kCancel) {
    // An empty entry ends with 0, for which CommentCommand shows no message.
    dialog.End(dialog.Item(IDC_COMMENT).Text().empty() ? 0 : platform::kCancel);
  } else {
    HandleDialog(dialog, message, {.init = ShowComment, .ok = StoreComment});
  }
}

}  // namespace

Afterwards QuickLineCommand() {
  const std::string line = NextLineName();
  const SoftKeyboard keyboard(SoftKeyboard::ON_TAP);
  if (!platform::AskYesNo("Proposed Line: " + line, "Quick Line")) return Afterwards::RESTORE;
  gSettings.surveyLine = StorableLineName(line);
  if (gSettings.lineSequence == LineSequence::ALTERNATE) {
    // The settings themselves are turned round, so the line after this one turns back: an
    // increment of 5 becomes -5 and then 5 again. The start is taken from the station before
    // BeginLine sets the station from the start.
    gSettings.startStation = gStation.value;
    gSettings.stationIncrement = -gSettings.stationIncrement;
    gSettings.lineDirection = Opposite(gSettings.lineDirection);
  }
  return BeginLine();
}

Afterwards NewLineCommand() {
  const SoftKeyboard keyboard(SoftKeyboard::ON_TAP);
  // Storage of the C_DRIVE kind gets the portrait form even on a landscape screen.
  const bool portraitForm = gScreenMetrics.portrait || gBuildOptions.storageKind == StorageKind::C_DRIVE;
  // Only the OK handler stores anything, so any other ending leaves the current line in force.
  if (RunDialog(portraitForm ? GetNewLine() : GetNewLineHor(), GetNewLineDlgProc) != platform::kOk)
    return Afterwards::RESTORE;
  RestartPlots();
  return BeginLine();
}

Afterwards NewStationCommand() {
  const SoftKeyboard keyboard(SoftKeyboard::AT_ONCE);
  // The result is not needed, because the OK handler has already set and recorded the station.
  RunDialog(GetNewStation(), GetNewStationDlgProc);
  return Afterwards::RESTORE;
}

Afterwards CommentCommand() {
  const SoftKeyboard keyboard(SoftKeyboard::AT_ONCE);
  if (RunDialog(GetComment(), GetCommentDlgProc) == platform::kCancel)
    platform::ShowMessage("Comment entry was cancelled", "Comment Warning");
  return Afterwards::RESTORE;
}

}  // namespace kuv

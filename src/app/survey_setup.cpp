#include "app/survey_setup.h"

#include <array>

#include "core/config_file.h"
#include "core/dialog_fields.h"
#include "core/models.h"
#include "core/numbers.h"
#include "core/reading_rate.h"
#include "core/screen_metrics.h"
#include "core/setting_lists.h"
#include "core/settings.h"
#include "resources/dialogs/survey_setup.h"

namespace kuv {
namespace {

using namespace resources;
using enum InstrumentType;
using enum SurveyMode;

// What the dialog shows. Each mode has an increment of its own, and a change of mode shows the new one.
struct SurveyEdit {
  SurveyMode mode = AUTO;
  int samples = 1;
  Component component = Component::BOTH;  // as at opening, and through the changes of mode since
  DipoleMode dipole = DipoleMode::VERTICAL;
  double increment = 1;
  std::array<double, 3> increments = {};  // by mode
};

SurveyEdit gEdit;

platform::DialogTemplate SurveySetupTemplate() {
  if (ModelIs(ZJ, QZ)) return ByOrientation(GetSurveySetupZJV(), GetSurveySetupZJH());
  if (ModelIs(QZB, QJ3, QZVQ7)) return ByOrientation(GetSurveySetupQZBV(), GetSurveySetupQZBH());
  if (ModelIs(QZDD)) return GetSurveySetupQZD();
  if (ModelIs(JWX, JQ, JQVQ7)) return ByOrientation(GetSurveySetupJQV(), GetSurveySetupJQH());
  return GetSurveySetupDTQ();
}

bool HasSurveySetup() { return !ModelIs(TYPE5, RIMZJ); }

// The Dovel array and the gradiometer have no mode and rate rows: they survey in Auto mode, at the rate that they
// had. The Q5 sets its own pace.
bool ListsMode() { return !ModelIs(DOVEL, WJK); }
bool EditsRate() { return ListsMode() && !IsQ5Variant(); }

// The models that choose the coils here.
bool ListsComponent() { return ModelIs(ZJ, QZDD, QZ); }
bool ListsDipole() { return ModelIs(ZJ, QZB, QZ, QZVQ7); }

// Outside Manual mode the VKQZ-DD and the VKQZ offer no "Both", so their list starts one further on. The VKZJ
// offers the same components in every mode.
bool ComponentsFollowMode() { return ModelIs(QZDD, QZ); }
int FirstComponent(SurveyMode mode) { return ComponentsFollowMode() && mode != MANUAL ? 1 : 0; }

Field ComponentField(SurveyMode mode, Component& component) {
  Entries entries = {"Both", "Inphase", "Conductivity"};
  entries.erase(entries.begin(), entries.begin() + FirstComponent(mode));
  if (ModelIs(ZJ)) entries.pop_back();
  return ListField(IDC_COMPONENT, entries, component, FirstComponent(mode));
}

Field DipoleField(SurveyMode mode, DipoleMode& dipole) {
  Entries entries = {"Vertical", "Horizontal"};
  if (mode == MANUAL) entries.emplace_back("Both");
  return ListField(IDC_DIPOLE, entries, dipole);
}

Entries ModeEntries() { return ModelIs(JWX) ? Entries{"Auto"} : Entries{"Auto", "Wheel", "Manual"}; }

Field ModeField() { return ListField(IDC_MODE, ModeEntries(), gSettings.surveyMode); }

Fields LineFields() {
  const Field line = {
      [](const Dialog& dialog) {
        dialog.Item(IDC_SURVEY_LINE).LimitText(kLongestLineName);
        dialog.Item(IDC_SURVEY_LINE).SetText(gSettings.surveyLine);
      },
      [](const Dialog& dialog) { gSettings.surveyLine = StorableLineName(dialog.Item(IDC_SURVEY_LINE).Text()); }};
  return {line, NumberField(IDC_LINE_INCREMENT, "%.2f", gSettings.lineIncrement),
          ListField(IDC_SEQUENCE, {kLineSequences.begin(), kLineSequences.end()}, gSettings.lineSequence),
          ListField(IDC_DIRECTION, LabelsOf(kLineDirections, &DirectionEntry::label), gSettings.lineDirection),
          NumberField(IDC_START_STATION, "%.3f", gSettings.startStation)};
}

// At opening, Manual mode has a label of its own.
enum class Moment { OPENING, MODE_CHANGE };

struct RateRow {
  const char* label;  // nullptr: as it was
  std::string text;
  bool editable;
};

RateRow RateRowOf(Moment moment) {
  if (IsQ5Variant()) return {"Readings/s", "See System", false};
  if (gEdit.mode == AUTO) return {"Readings/s", Format("%.2f", 1 / gSettings.readingInterval), true};
  if (gEdit.mode == WHEEL) return {"Readings/s", "Not Available", false};
  // Manual mode: the conductivity meters average samples, and the others have nothing to set. Their field is left
  // open at opening, and OK never reads it.
  const bool opening = moment == Moment::OPENING;
  const char* label = opening ? "Sample/Rdg" : nullptr;
  if (!IsConductivityMeter()) return {label, "Not Available", opening};
  return {label != nullptr ? label : "Samples/Rdg", Format("%d", gEdit.samples), true};
}

void ShowRate(const Dialog& dialog, Moment moment) {
  const RateRow row = RateRowOf(moment);
  if (row.label != nullptr) dialog.Item(IDC_RATE_LABEL).SetText(row.label);
  dialog.Item(IDC_RATE).SetText(row.text);
  dialog.Item(IDC_RATE).SetReadOnly(!row.editable);
}

void ShowIncrement(const Dialog& dialog) {
  const bool wheel = gEdit.mode == WHEEL;
  dialog.Item(IDC_INCREMENT_LABEL)
      .SetText(ByOrientation(wheel ? "Wheel I." : "Stn Increment", wheel ? "Wheel Inc." : "Stn Incr."));
  dialog.Item(IDC_STATION_INCREMENT).SetText(Format("%.3f", gEdit.increment));
}

void ShowComponent(const Dialog& dialog) { ComponentField(gEdit.mode, gEdit.component).show(dialog); }
void ShowDipole(const Dialog& dialog) { DipoleField(gEdit.mode, gEdit.dipole).show(dialog); }

void OpenSurveySetup(Dialog& dialog) {
  gEdit = {.mode = gSettings.surveyMode,
           .samples = gSettings.samplesPerReading,
           .component = gSettings.component,
           .dipole = gSettings.dipoleMode,
           .increment = gSettings.stationIncrement,
           .increments = {gSettings.stationIncrementAuto, gSettings.stationIncrementWheel,
                          gSettings.stationIncrementManual}};
  if (const std::string_view label = ThisModel().names.modeLabel; !label.empty())
    dialog.Item(IDC_MODE_LABEL).SetText(label);
  if (IsQ5Variant()) {
    // The Q5 sets its own pace.
    dialog.Item(IDC_MODE).SetItems(ModeEntries(), Index(AUTO));
    dialog.Item(IDC_MODE).Enable(false);
  } else {
    ModeField().show(dialog);
  }
  ShowRate(dialog, Moment::OPENING);
  if (ListsComponent()) ShowComponent(dialog);
  if (ListsDipole()) ShowDipole(dialog);
  ShowIncrement(dialog);
  ShowFields(dialog, LineFields());
}

// The coils follow the mode: outside Manual mode there is no "Both". A list that stays the same keeps what the
// operator chose in it.
void ChangeMode(const Dialog& dialog, SurveyMode chosen) {
  const bool leavingManual = gEdit.mode == MANUAL && chosen != MANUAL;
  if (leavingManual && ComponentsFollowMode() && gEdit.component == Component::BOTH)
    gEdit.component = Component::INPHASE;
  if (leavingManual && gEdit.dipole == DipoleMode::BOTH) gEdit.dipole = DipoleMode::VERTICAL;
  gEdit.increments.at(Index(gEdit.mode)) = gEdit.increment;
  gEdit.increment = gEdit.increments.at(Index(chosen));
  gEdit.mode = chosen;
  if (ComponentsFollowMode()) ShowComponent(dialog);
  if (ListsDipole()) ShowDipole(dialog);
}

void OnModeChosen(const Dialog& dialog) {
  const int selection = dialog.Item(IDC_MODE).Selection();
  if (selection == platform::kNoSelection) return;
  if (const SurveyMode chosen{selection}; chosen != gEdit.mode) ChangeMode(dialog, chosen);
  // Even the mode that was already shown offers the stored rate again.
  ShowRate(dialog, Moment::MODE_CHANGE);
  ShowIncrement(dialog);
}

// Only the samples are kept: a change of mode shows the stored rate, and OK reads the field anew.
void OnRateEdited(const Dialog& dialog) {
  const std::optional<double> typed = ReadNumber(dialog, IDC_RATE);
  if (typed && gEdit.mode == MANUAL) gEdit.samples = std::clamp(ToInt(*typed), 1, kMostSamplesPerReading);
}

// An increment of 0 would never move the station.
double UsableIncrement(double typed) { return typed == 0 ? 1 : typed; }

void OnIncrementEdited(const Dialog& dialog) {
  const std::optional<double> typed = ReadNumber(dialog, IDC_STATION_INCREMENT);
  if (!typed) return;
  gEdit.increment = UsableIncrement(*typed);
  gEdit.increments.at(Index(gEdit.mode)) = gEdit.increment;
  if (*typed == 0) ShowIncrement(dialog);
}

void OnSurveyChange(Dialog& dialog, int id) {
  if (id == IDC_MODE) OnModeChosen(dialog);
  if (id == IDC_RATE) OnRateEdited(dialog);
  if (id == IDC_STATION_INCREMENT) OnIncrementEdited(dialog);
}

// No number, or none at all, is one reading a second; a negative rate or one too fast for the file to hold
// leaves the interval as it was.
void StoreRate(const Dialog& dialog) {
  const std::optional<double> typed = ReadNumber(dialog, IDC_RATE);
  if (!typed || *typed < 0) return;
  const double perSecond = *typed == 0 ? 1 : *typed;
  if (const double interval = AsSavedAndRead(1 / perSecond).value_or(0); interval > 0)
    gSettings.readingInterval = ToFloat(interval);
}

void StoreSamples(const Dialog& dialog) {
  if (const std::optional<double> typed = ReadNumber(dialog, IDC_RATE))
    gSettings.samplesPerReading = std::clamp(ToInt(*typed), 1, kMostSamplesPerReading);
}

void StoreCoils(const Dialog& dialog, SurveyMode mode) {
  if (ListsComponent()) ComponentField(mode, gSettings.component).store(dialog);
  if (ListsDipole()) DipoleField(mode, gSettings.dipoleMode).store(dialog);
}

void StoreIncrement(const Dialog& dialog, SurveyMode mode) {
  const std::optional<double> typed = ReadNumber(dialog, IDC_STATION_INCREMENT);
  if (!typed) return;
  gSettings.stationIncrement = UsableIncrement(*typed);
  StationIncrementOf(mode) = gSettings.stationIncrement;
}

void StoreSurveySetup(Dialog& dialog) {
  if (ListsMode()) {
    ModeField().store(dialog);
  } else {
    gSettings.surveyMode = AUTO;
  }
  const SurveyMode mode = gSettings.surveyMode;
  if (mode == AUTO && EditsRate()) StoreRate(dialog);
  if (mode == MANUAL && IsConductivityMeter()) StoreSamples(dialog);
  ComputeReadingRate();
  StoreCoils(dialog, mode);
  StoreFields(dialog, LineFields());
  StoreIncrement(dialog, mode);
  AccessConfigFile(ConfigAccess::SAVE);
}

void GetSurveySetupDlgProc(Dialog& dialog, const platform::Message& message) {
  HandleDialog(dialog, message, {.init = OpenSurveySetup, .ok = StoreSurveySetup, .change = OnSurveyChange});
}

}  // namespace

void RunSurveySetup() {
  if (HasSurveySetup()) RunDialog(SurveySetupTemplate(), GetSurveySetupDlgProc);
}

}  // namespace kuv

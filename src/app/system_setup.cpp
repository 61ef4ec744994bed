/*
 * Runs the dialog that describes the connected instrument: whether it is enabled, its type or
 * sensor count, its sensor size or decimation, and the offsets. Each field is built by one
 * function that serves both showing and storing, so the two use the same entries and the same
 * setting. While the dialog is open a new choice of model only changes what is shown. OK writes
 * the settings, the model before the fields that depend on it, and then saves the file.
 */
#include "app/system_setup.h"

#include "core/config_file.h"
#include "core/dialog_fields.h"
#include "core/models.h"
#include "core/screen_metrics.h"
#include "core/settings.h"
#include "resources/dialogs/system_setup.h"

namespace kuv {
namespace {

using namespace resources;
using enum InstrumentType;

platform::DialogTemplate SystemSetupTemplate() {
  if (ModelIs(WJK, ZJ, QZVQ7)) return ByOrientation(GetSystemSetupZJV(), GetSystemSetupZJ());
  if (ModelIs(JWX)) return ByOrientation(GetSystemSetupJWXV(), GetSystemSetupJWXH());
  if (ModelIs(JQ)) return GetSystemSetupJQ();
  if (ModelIs(JQVQ7)) return IsKrvEdition() ? GetSystemSetupKRV() : GetSystemSetup();
  // Every model not named above uses this pair. The three templates above that are returned
  // without ByOrientation serve both orientations.
  return ByOrientation(GetSystemSetupQZV(), GetSystemSetupQZ());
}

std::string_view InstrumentName() {
  const ModelNames names = ThisModel().names;
  // A model without a landscape name shows its ordinary one. If the result is empty,
  // OpenSystemSetup leaves the template's text in place.
  return ByOrientation(names.name, names.landscapeName.empty() ? names.name : names.landscapeName);
}

Entries SensorCounts(int most) {
  // The singular is added by hand, and the numbered entries start at 2: a most of 2 gives "1
  // Sensor" and "2 Sensors".
  Entries entries = {"1 Sensor"};
  for (const std::string& more : NumberedEntries("%d Sensors", 2, most)) entries.push_back(more);
  return entries;
}

// The model, or the number of sensors, with its label. Nothing for a model that has neither.
struct ModelList {
  const char* label = nullptr;  // nullptr: the template's own
  Field field;
};

std::optional<ModelList> ModelChoice() {
  if (ModelIs(ZJ)) return ModelList{nullptr, ListField(IDC_MODEL, {"Standard", "Short 2 m"}, gSettings.zjBoomType)};
  if (ModelIs(QZVQ7))
    return ModelList{"VKQZ-VQ7 Type", ListField(IDC_MODEL, {"VKQZ-VQ7-1", "VKQZ-VQ7"}, gSettings.qzVq7Model, 1)};
  if (ModelIs(JQVQ7)) {
    // The order has to match JqVq7Model, since OnModelChosen turns the selected position straight
    // into that type. The Q5 is added last, so the other four keep their positions in builds
    // without it.
    Entries models = {"Standard", "High Power", "Standard NCC", "High Power NCC"};
    if (gBuildOptions.q5Available) models.emplace_back("Tarsk Q5");
    return ModelList{gBuildOptions.q5Available ? "VKJQ/Q5 Type" : "VKJQ-VQ7 Type",
                     ListField(IDC_MODEL, models, gSettings.jqVq7Model)};
  }
  if (ModelIs(JWX))
    return ModelList{ByOrientation("Number of Sensors", "# of Sensors"),
                     ListField(IDC_MODEL, SensorCounts(kMostJwxSensors), gSettings.jwxSensorCount, 1)};
  if (ModelIs(WJK))
    return ModelList{"# of Sensors", ListField(IDC_MODEL, SensorCounts(2), gSettings.wjkSensorCount, 1)};
  return std::nullopt;
}

// The VKJQ family's second list: the Q5 has a decimation where the others have a sensor size.
Field SizeField(bool q5) {
  // Counting from 1 makes each number store itself, "2" as 2, while "None" is a decimation of 1.
  if (q5) return ListField(IDC_SIZE, {"None", "2", "3", "4", "5"}, gSettings.q5Decimation, 1);
  Entries sizes = {"1 x 0.5 m", "1 x 1 m", "0.5 x 0.5 m"};
  // Added at the end, so the three shared sizes have the same values for every model of the
  // family.
  if (ModelIs(JQ)) sizes.emplace_back("Hand Held");
  return ListField(IDC_SIZE, sizes, gSettings.sensorSize);
}

void ShowSize(const Dialog& dialog, bool q5) {
  // `q5` is passed in because, while the dialog is open, the chosen model may differ from the
  // stored one.
  if (!IsJqFamily()) return;
  dialog.Item(IDC_SIZE_LABEL).SetText(q5 ? "Decimation" : "Sensor Size");
  SizeField(q5).show(dialog);
}

// Sensor 1 is where the others are measured from, so its offset is shown but not edited.
void ShowSensorOffsets(const Dialog& dialog, int sensors) {
  if (!ModelIs(JWX)) return;
  for (int k = 0; k < kMostJwxSensors; ++k) {
    const platform::Control field = dialog.Item(IDC_FIRST_SENSOR_OFFSET + k);
    // With 2 sensors, the first field shows its offset locked, the second can be edited, and the
    // rest read "N/A" and are locked. The numbers come from the settings, not from what the fields
    // held.
    field.SetText(k < sensors ? Format("%.2f", gSettings.jwxSensorOffset.at(k)) : "N/A");
    field.Enable(k < sensors && k > 0);
  }
}

Fields OffsetFields() {
  Fields fields = {NumberField(IDC_GPS_OFFSET_X, "%.2f", gSettings.gpsOffsetX),
                   NumberField(IDC_GPS_OFFSET_Y, "%.2f", gSettings.gpsOffsetY)};
  // Shown and stored for this edition only, as both go through this list.
  if (IsKrvEdition()) fields.push_back(NumberField(IDC_CHD_FACTOR, "%.2f", gSettings.chDFactor));
  return fields;
}

// Disabled is entry 0 and Enabled entry 1, so the position is the flag itself.
Field EnabledField() { return ListField(IDC_INSTRUMENT_ENABLED, {"Disabled", "Enabled"}, gSettings.instrumentEnabled); }

void OpenSystemSetup(Dialog& dialog) {
  if (const std::string_view name = InstrumentName(); !name.empty()) dialog.Item(IDC_INSTRUMENT_NAME).SetText(name);
  if (const std::optional<ModelList> model = ModelChoice()) {
    if (model->label != nullptr) dialog.Item(IDC_MODEL_LABEL).SetText(model->label);
    model->field.show(dialog);
  }
  EnabledField().show(dialog);
  ShowSize(dialog, IsQ5Variant());
  ShowFields(dialog, OffsetFields());
  ShowSensorOffsets(dialog, ModelIs(JWX) ? gSettings.jwxSensorCount : 0);
}

void OnModelChosen(Dialog& dialog, int id) {
  if (id != IDC_MODEL) return;
  const int selection = dialog.Item(IDC_MODEL).Selection();
  if (selection == platform::kNoSelection) return;
  // The list starts at one sensor, so position 2 means 3 sensors. For models other than the JWX
  // the call does nothing.
  ShowSensorOffsets(dialog, selection + 1);
  // The type is read from the selection, since the settings keep the old model until OK. The
  // second list then changes between sensor size and decimation at once.
  if (ModelIs(JQVQ7)) ShowSize(dialog, gBuildOptions.q5Available && JqVq7Model{selection} == JqVq7Model::Q5);
}

void StoreSystemSetup(Dialog& dialog) {
  EnabledField().store(dialog);
  // The model has to be stored first: the offsets below are counted by the new jwxSensorCount, and
  // the size list is chosen by the variant.
  if (const std::optional<ModelList> model = ModelChoice()) model->field.store(dialog);
  if (IsJqFamily()) SizeField(IsQ5Variant()).store(dialog);
  StoreFields(dialog, OffsetFields());
  if (ModelIs(JWX)) {
    // Stops at the stored count, so the fields that read "N/A" are never taken as numbers.
    for (int k = 0; k < gSettings.jwxSensorCount; ++k)
      NumberField(IDC_FIRST_SENSOR_OFFSET + k, "%.2f", gSettings.jwxSensorOffset.at(k)).store(dialog);
  }
  AccessConfigFile(ConfigAccess::SAVE);
}

void GetSystemSetupDlgProc(Dialog& dialog, const platform::Message& message) {
  HandleDialog(dialog, message, {.init = OpenSystemSetup, .ok = StoreSystemSetup, .change = OnModelChosen});
}

}  // namespace

void RunSystemSetup() { RunDialog(SystemSetupTemplate(), GetSystemSetupDlgProc); }

}  // namespace kuv

/*
 * Builds the fields of the GPS warning mask and runs the dialog that edits them during a run. The
 * field list ties the controls to their settings and is built afresh for showing and for storing.
 * The labels are set apart from it, since they depend on the GPS input type.
 */
#include "logging/gps_warning_mask.h"

#include "core/config_file.h"
#include "core/gps_sentence_table.h"
#include "core/services.h"
#include "resources/dialogs/gps_setup.h"

namespace kuv {
namespace {

using namespace resources;

constexpr int kFewestSatellites = 3;
constexpr int kMostSatellites = 12;
constexpr int kLongestDop = 31;

// A number field whose text limit is set before its value is shown; storing is unchanged. The
// lambda keeps its own copy of the show function, because the local field is gone when the dialog
// uses it.
Field DopField() {
  const Field number = NumberField(IDC_MAX_DOP, "%.1f", gSettings.gpsMaxDop);
  return {[show = number.show](const Dialog& dialog) {
            dialog.Item(IDC_MAX_DOP).LimitText(kLongestDop);
            show(dialog);
          },
          number.store};
}

void OpenWarningMask(Dialog& dialog) {
  ShowWarningLabels(dialog, gSettings.gpsInputType, "Quality in m");
  ShowFields(dialog, WarningMaskFields({"Equal/Above", "Equal only"}));
}

void StoreWarningMask(Dialog& dialog) {
  StoreFields(dialog, WarningMaskFields({"Equal/Above", "Equal only"}));
  AccessConfigFile(ConfigAccess::SAVE);
}

void GetGpsWarningMaskDlgProc(Dialog& dialog, const platform::Message& message) {
  HandleDialog(dialog, message, {.init = OpenWarningMask, .ok = StoreWarningMask});
}

}  // namespace

Fields WarningMaskFields(Entries qualityMatch) {
  Entries qualities = {"AGPS (Raw)", "DGPS"};
  // RTK 3 to RTK 9 follow the two entries above, so they stand at positions 2 to 8 of the list.
  for (const std::string& rtk : NumberedEntries("RTK %d", 3, 9)) qualities.push_back(rtk);
  return {ListField(IDC_WARNING, {"Disabled", "Enabled"}, gSettings.gpsWarning),
          ListField(IDC_MIN_QUALITY, qualities, gSettings.gpsMinQuality),
          ListField(IDC_QUALITY_MATCH, std::move(qualityMatch), gSettings.gpsQualityMatch), DopField(),
          ListField(IDC_MIN_SATELLITES, NumberedEntries("%d", kFewestSatellites, kMostSatellites),
                    gSettings.gpsMinSatellites, kFewestSatellites)};
}

void ShowWarningLabels(const Dialog& dialog, GpsInputType type, const char* lengthDop) {
  const std::optional<GpsSentenceTable> table = SentenceTableOf(type);
  const bool applies = WarningMaskApplies(type);
  // The table is read only where the mask applies, which relies on WarningMaskApplies being true
  // for no type that lacks a table.
  const std::string_view dop = applies ? table->dopLabel : "N/A";
  dialog.Item(IDC_WARNING_LABEL).SetText(applies ? "Warning" : "N/A");
  dialog.Item(IDC_QUALITY_LABEL).SetText(applies ? "Quality" : "N/A");
  dialog.Item(IDC_SATELLITES_LABEL).SetText(applies ? "Satellites" : "N/A");
  // An empty label in the table stands for a DOP given as a length. "N/A" is not empty, so
  // lengthDop never replaces it.
  dialog.Item(IDC_DOP_LABEL).SetText(dop.empty() ? lengthDop : dop);
}

Afterwards GpsWarningCommand() {
  const SoftKeyboard keyboard(SoftKeyboard::ON_TAP);
  RunDialog(GetGpsWarningMask(), GetGpsWarningMaskDlgProc);
  return Afterwards::RESTORE;
}

}  // namespace kuv

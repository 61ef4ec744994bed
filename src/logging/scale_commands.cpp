/*
 * Runs the dialogs in which the operator types the ends of the plot scales. A command opens its
 * dialog, whose handler fills the fields from the current ranges and, on OK, reads them back into
 * gSettings, recomputes the plot scales and saves the configuration. A range that cannot be saved
 * gives way to the one already in force.
 */
#include "logging/scale_commands.h"

#include "core/config_file.h"
#include "core/dialog_fields.h"
#include "core/plot_setup.h"
#include "core/services.h"
#include "plots/profile.h"
#include "resources/dialogs/plot_scales.h"

namespace kuv {
namespace {

using namespace resources;

// The fields refer to the caller's range, so the same list serves to show it and to take in what
// was typed. The range must outlive the list.
Fields RangeFields(int minId, int maxId, DisplayRange& range) {
  return {NumberField(minId, "%.0f", range.min), NumberField(maxId, "%.0f", range.max)};
}

void ShowRange(const Dialog& dialog, int minId, int maxId, DisplayRange range) {
  ShowFields(dialog, RangeFields(minId, maxId, range));
}

// An empty range is widened. Far from zero that is lost in the rounding, and the old range then stays.
DisplayRange ReadRange(const Dialog& dialog, int minId, int maxId, const DisplayRange& old, float limit) {
  constexpr float kWidening = 100;
  DisplayRange range = old;
  StoreFields(dialog, RangeFields(minId, maxId, range));
  range = {std::clamp(range.min, -limit, limit), std::clamp(range.max, -limit, limit)};
  // Comes after the clamp, which can make two different ends equal: with a limit of 9000, 9500 to
  // 9600 becomes 9000 to 9000 and then 9000 to 9100.
  if (range.max <= range.min) range.max = range.min + kWidening;
  return IsSavableRange(range.min, range.max) ? range : old;
}

void ShowProfileScale(Dialog& dialog) {
  ShowRange(dialog, IDC_DISPLAY_MIN, IDC_DISPLAY_MAX, FirstRange());
  ShowRange(dialog, IDC_INPHASE_MIN, IDC_INPHASE_MAX, InphaseRange());
}

void StoreProfileScale(Dialog& dialog) {
  constexpr float kNoLimit = std::numeric_limits<float>::max();
  constexpr float kInphaseLimit = 9000;
  const DisplayRange first = ReadRange(dialog, IDC_DISPLAY_MIN, IDC_DISPLAY_MAX, FirstRange(), kNoLimit);
  gSettings.displayMin = first.min;
  gSettings.displayMax = first.max;
  // Must agree with the choice of dialog in ScaleProfileCommand. Otherwise the stored in-phase
  // range stays as it is.
  if (IsConductivityMeter()) {
    const DisplayRange inphase = ReadRange(dialog, IDC_INPHASE_MIN, IDC_INPHASE_MAX, InphaseRange(), kInphaseLimit);
    gSettings.inphaseDisplayMin = inphase.min;
    gSettings.inphaseDisplayMax = inphase.max;
  }
  ComputePlotScales();
  BreakCurves();
  AccessConfigFile(ConfigAccess::SAVE);
}

void GetNewProfileScaleDlgProc(Dialog& dialog, const platform::Message& message) {
  HandleDialog(dialog, message, {.init = ShowProfileScale, .ok = StoreProfileScale});
}

void ShowSpeedScale(Dialog& dialog) { dialog.Item(IDC_SPEED_MAX).SetText(Format("%.2f", gSettings.speedMax)); }

void StoreSpeedScale(Dialog& dialog) {
  const float top = ToFloat(ReadNumber(dialog, IDC_SPEED_MAX).value_or(gSettings.speedMax));
  // Only the upper end can be typed. It is judged against the stored lower end, and the old one
  // stays when the pair cannot be saved.
  if (IsSavableRange(gSettings.speedMin, top)) gSettings.speedMax = top;
  ComputePlotScales();
  AccessConfigFile(ConfigAccess::SAVE);
}

void GetNewSpeedScaleDlgProc(Dialog& dialog, const platform::Message& message) {
  HandleDialog(dialog, message, {.init = ShowSpeedScale, .ok = StoreSpeedScale});
}

}  // namespace

Afterwards ScaleProfileCommand() {
  const SoftKeyboard keyboard(SoftKeyboard::AT_ONCE);
  const int result =
      RunDialog(IsConductivityMeter() ? GetNewProfileScaleZJ() : GetNewProfileScale(), GetNewProfileScaleDlgProc);
  return result == platform::kOk ? Afterwards::REDRAW_PROFILE : Afterwards::RESTORE;
}

Afterwards SpeedScaleCommand() {
  const SoftKeyboard keyboard(SoftKeyboard::AT_ONCE);
  RunDialog(GetNewSpeedScale(), GetNewSpeedScaleDlgProc);
  return Afterwards::RESTORE;
}

}  // namespace kuv

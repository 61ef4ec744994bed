/*
 * Carries out the commands that act on the instrument, and asks first where a calibration would be
 * started or deleted. The caller is told to restore the view whether or not anything was done.
 */
#include "logging/instrument_commands.h"

#include "acquisition/link_switch.h"
#include "acquisition/nulling.h"
#include "acquisition/qzvq7/calibration.h"
#include "core/services.h"
#include "platform/dialog.h"

namespace kuv {

using platform::AskYesNo;
using platform::Icon;

Afterwards CalibrateCommand() {
  // The conditions come before the question, so it is not put while the instrument is disabled or
  // a calibration is active.
  if (gSettings.instrumentEnabled && !gCalibration.active &&
      AskYesNo("Place  VKQZ-VQ7  on  Monopod\r\nin  Vertical  Dipole  Mode\r\nand  press  YES  when  ready\r\n",
               "CALIBRATION", Icon::INFORMATION))
    StartCalibration();
  return Afterwards::RESTORE;
}

Afterwards RemoveCalibrationCommand() {
  // Deleting means adopting an empty set of factors.
  if (!gCalibration.active &&
      AskYesNo("Are you sure you want to\r\ndelete Calibration factors ?\r\npress  YES  or  NO\r\n",
               "Delete Calibration", Icon::WARNING))
    AdoptFactors({});
  return Afterwards::RESTORE;
}

Afterwards NullCommand() {
  StartNulling();
  return Afterwards::RESTORE;
}

Afterwards GainHighCommand() {
  const SoftKeyboard keyboard(SoftKeyboard::ON_TAP);
  SwitchGain('H');
  return Afterwards::RESTORE;
}

Afterwards GainLowCommand() {
  const SoftKeyboard keyboard(SoftKeyboard::ON_TAP);
  SwitchGain('L');
  return Afterwards::RESTORE;
}

}  // namespace kuv

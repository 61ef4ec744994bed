// What each conductivity meter shows of a reading, beside the profile.
#pragma once

#include "acquisition/conductivity/decoder.h"
#include "plots/scaling.h"

namespace kuv {

// The dipole, component or coil setting that the survey is set up for.
void ShowMeterMode();

// The value fields and the bars. The VKQJ-3, type 5 and the RIMZJ show neither.
void ShowMeterValues(const ConductivityValues& values, ConductivityRows rows);

}  // namespace kuv

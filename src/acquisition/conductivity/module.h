#pragma once

#include "acquisition/module.h"

namespace kuv {

// The VKZJ, VKQZB, VKQZ-DD, VKQJ-3 and type 5.
InstrumentModule ConductivityModule();

// The same, once it is known which of its two frames the VKQZ sends.
InstrumentModule QzModule();

// It has no reader.
InstrumentModule RimZjModule();

}  // namespace kuv

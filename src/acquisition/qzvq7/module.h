/*
 * Declares the function that builds this instrument's module.
 */
#pragma once

#include "acquisition/module.h"

namespace kuv {

InstrumentModule QzVq7Module();

}  // namespace kuv

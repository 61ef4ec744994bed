/*
 * Declares the function that supplies the Dovel array's steps as an InstrumentModule.
 */
#pragma once

#include "acquisition/module.h"

namespace kuv {

InstrumentModule DovelModule();

}  // namespace kuv

/*
 * Declares the function that builds the gradiometer's module.
 */
#pragma once

#include "acquisition/module.h"

namespace kuv {

InstrumentModule WjkModule();

}  // namespace kuv

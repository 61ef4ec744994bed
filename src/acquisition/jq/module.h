/*
 * Declares the function that supplies the VKJQ's steps as an InstrumentModule.
 */
#pragma once

#include "acquisition/module.h"

namespace kuv {

InstrumentModule JqModule();

}  // namespace kuv

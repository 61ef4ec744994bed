/*
 * Gives access to the JWX's steps through one InstrumentModule.
 */
#pragma once

#include "acquisition/module.h"

namespace kuv {

InstrumentModule JwxModule();

}  // namespace kuv

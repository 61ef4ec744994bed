#pragma once

#include "acquisition/module.h"

namespace kuv {

// The Q5 variant of the VKJQ-VQ7 build.
InstrumentModule Q5Module();

}  // namespace kuv

#pragma once

#include "acquisition/module.h"

namespace kuv {

// On the link that the instrument answered the handshake with.
InstrumentModule JqVq7Module();

}  // namespace kuv

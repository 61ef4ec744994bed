// What equipment is used: the instrument and its model or sensors, and where the antenna and the sensors lie.
#pragma once

namespace kuv {

// OK stores and saves what the dialog shows; Cancel stores nothing.
void RunSystemSetup();

}  // namespace kuv

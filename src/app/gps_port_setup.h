// Everything about the GPS input: whether it is used, which sentence or total station, its port, the display
// rate and the warning mask.
#pragma once

namespace kuv {

// OK stores the settings, and sets the sentence table and the view that a run opens on. The configuration file is
// saved however the dialog ends.
void RunGpsPortSetup();

}  // namespace kuv

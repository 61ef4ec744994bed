// How a survey is walked: the mode and its rate, the coils, and the numbering of lines and stations.
#pragma once

namespace kuv {

// Edits stay in the dialog until OK, which stores and saves them all. Models without a survey setup show nothing.
void RunSurveySetup();

}  // namespace kuv

// The mask by which the GPS light turns red: warning on or off, the fix quality and how it is matched, the
// largest DOP and the fewest satellites. The GPS port setup shows it too; during a run it is a dialog of its own.
#pragma once

#include "core/dialog_fields.h"
#include "core/settings.h"
#include "logging/command_frame.h"

namespace kuv {

// `qualityMatch` are the dialog's own words for its two ways of matching the quality.
Fields WarningMaskFields(Entries qualityMatch);

// The labels of the mask for that input type. Where the light ignores the mask, they read "N/A".
// `lengthDop` names the DOP that LLQ gives as a length.
void ShowWarningLabels(const Dialog& dialog, GpsInputType type, const char* lengthDop);

// OK stores and saves the mask; the next position is judged by it.
Afterwards GpsWarningCommand();

}  // namespace kuv

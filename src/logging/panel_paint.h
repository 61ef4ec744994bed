// The fixed part of the status panel. Live values are gone after a repaint, until the next reading or position.
#pragma once

namespace kuv {

void LoggingOnPaint();

void ShowLogState();

}  // namespace kuv

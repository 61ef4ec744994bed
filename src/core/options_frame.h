// The frame around an options window.
#pragma once

#include "platform/canvas.h"

namespace kuv {

// Open at the top left, where the title stands: the top edge reaches only `topLength` from the right.
void DrawOptionsFrame(const platform::Canvas& canvas, const platform::Rect& frame, int topLength);

}  // namespace kuv

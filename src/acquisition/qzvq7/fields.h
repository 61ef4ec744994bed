#pragma once

#include "acquisition/qzvq7/frame.h"

namespace kuv {

// The orientation letter and the two or four values.
void ShowQzVq7Values(const QzVq7Values& values);

}  // namespace kuv

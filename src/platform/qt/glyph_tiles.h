// Numbers drawn from glyphs that Qt drew once.
//
// The fields that change with every reading hold numbers, black over a plain colour. Laying a text out and drawing it
// costs Qt many times what pasting its glyphs does, so each glyph is drawn once over that colour, at the fraction of
// a pixel where it stands, and pasted from then on. That gives Qt's pixels as long as no two glyphs put ink on one
// pixel; where they would, Qt draws the text.
#pragma once

#include <QImage>
#include <QRect>
#include <string_view>

#include "platform/qt/look.h"

namespace kuv::platform {

// Draws `text`, of digits, signs, points, colons and spaces, black from the point (`clip`'s left, `baseline`) over
// the plain `ground` that lies beneath it, and clipped to `clip`. False, having drawn nothing, where pasting could
// not give what Qt would draw.
bool PasteNumber(QImage& image, const QRect& clip, int baseline, std::string_view text, const Typeface& face,
                 QRgb ground);

}  // namespace kuv::platform

// Fonts and the widget style: the same on every host, and sized for the device's screen.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/geometry.h"

namespace kuv::platform {

// 1 on a screen whose longer side is below 400 pixels, else 2; of the device's screen unless another is named.
int ScreenScale(Size screen);
int ScreenScale();

void ApplyLook();

// A frame of this width drawn inside the rectangle.
void Outline(QPainter& painter, QRect rect, int width, const QColor& color);

// How many pixel rows a text's ink takes above its baseline, and on and below it, as it is drawn: the metrics of
// the small fonts leave out a row of antialiasing.
struct InkSpan {
  int above = 0;
  int below = 0;
};
InkSpan InkOf(const QFont& font, const QFontMetrics& metrics, const QString& text);

// A glyph as Qt draws it over one colour: the box around its ink, and where that lies from the point on the baseline
// where the glyph begins.
struct GlyphTile {
  QPoint offset;
  QImage ink;
};

// Qt reads some metrics from the font file at every call, so those that each text needs are kept here.
struct Typeface {
  QFont font;
  QFont numbers;  // the same, unshaped: digits, signs and points combine in no way, and shaping costs a third
  QFontMetrics metrics;
  int inkDescent;                                                    // how far a 'g' reaches below the baseline
  int capHeight;                                                     // of the capitals and digits as drawn
  std::array<double, 128> asciiAdvances;                             // pixels, before kerning
  mutable std::unordered_map<std::uint64_t, GlyphTile> glyphs = {};  // by PasteNumber's key
};

const Typeface& TypefaceOf(const Font& font);
void ForgetTypefaces();

// How narrow a text may be drawn to fit its field or control, in percent of its own width. Narrower, and a text
// that is never made smaller than its font either would be hard to read: a control that is too small for its text
// has to grow instead.
inline constexpr int kNarrowestStretch = 80;

// The font narrowed until the text is no wider than `width`, but no further than kNarrowestStretch.
QFont FitFont(QFont font, const QString& text, int width);

// A name tells itself from others by its end. Where even narrowed it does not fit, its beginning gives way to an
// ellipsis, and as much of its end is kept as `fits` allows.
QString EndThatFits(const QString& name, const std::function<bool(const QString& shown)>& fits);

// Set on a button, check box or radio button that is to be drawn with the highlight.
inline constexpr const char* kHighlightProperty = "highlight";

inline constexpr QRgb kAccent = 0xFF14406E;

}  // namespace kuv::platform

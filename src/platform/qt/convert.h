// Between the platform layer's plain values and Qt's.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <string_view>

#include "platform/geometry.h"

namespace kuv::platform {

inline QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

inline QRect ToQt(const Rect& rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }

inline Rect FromQt(const QRect& rect) { return RectAt(rect.x(), rect.y(), rect.width(), rect.height()); }

// Qt keeps red and blue the other way round.
constexpr std::uint32_t SwapRedAndBlue(std::uint32_t color) {
  return (color & 0xFFU) << 16 | (color & 0xFF00U) | (color >> 16 & 0xFFU);
}

constexpr QRgb ToQtRgb(Color color) { return 0xFF000000U | SwapRedAndBlue(color); }

}  // namespace kuv::platform

/*
 * Gives the application one font family, widget style and palette, and measures text so that it
 * can be made to fit. ApplyLook installs FieldStyle, whose sizes come from ScreenScale and so from
 * the device's screen. TypefaceOf measures a font at its first use and keeps the result in
 * gTypefaces until ForgetTypefaces. FitFont narrows a text that is too wide, and EndThatFits cuts
 * its beginning.
 */
#include "platform/qt/look.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <map>
#include <memory>

#include "platform/canvas.h"
#include "platform/device.h"
#include "platform/qt/convert.h"

namespace kuv::platform {
namespace {

constexpr const char* kFamily = "Liberation Sans";
constexpr double kCellPerEm = 1.117;  // of that family

// By height and boldness. A map does not move its entries, so the references that TypefaceOf
// returns last while others are added, but not past ForgetTypefaces.
std::map<std::pair<int, bool>, Typeface> gTypefaces;

QFont MakeFont(int pixelSize, bool bold) {
  QFont font(kFamily);
  // Qt does not accept a pixel size of zero, which a very small height would give.
  font.setPixelSize(std::max(pixelSize, 1));
  font.setBold(bold);
  // Without kerning a character's advance does not depend on its neighbour, so PasteNumber can
  // place glyphs by adding up asciiAdvances.
  font.setKerning(false);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

// Fusion, with parts that grow with the screen and a highlight that can be seen in sunlight.
class FieldStyle final : public QProxyStyle {
 public:
  FieldStyle() : QProxyStyle("Fusion") {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight: return 11 * ScreenScale();
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing: return 2 * ScreenScale();
      case PM_ScrollBarExtent: return 14 * ScreenScale();
      default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    // The choices open as a list at the box, not as a menu laid over it.
    if (hint == SH_ComboBox_Popup) return 0;
    // The letters marked with "&" are underlined all the time, not just while Alt is held.
    if (hint == SH_UnderlineShortcut) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override {
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // Menu rows get a fixed height, 18 pixels or 36, whatever the style worked out. The cast gives
    // null for an option of another kind. Rows of a list, below, are only raised to that height
    // and may be taller.
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option); type == CT_MenuItem && item)
      size.setHeight((item->menuItemType == QStyleOptionMenuItem::Separator ? 4 : 18) * ScreenScale());
    if (type == CT_ItemViewItem) size.setHeight(std::max(size.height(), 18 * ScreenScale()));
    return size;
  }

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    // The arrow's width follows the screen and not the box, so a wider box gives all it gains to
    // the text.
    const int arrow = 12 * ScreenScale();
    if (control == CC_ComboBox && part == SC_ComboBoxArrow)
      return option->rect.adjusted(option->rect.width() - arrow - 2, 0, -1, 0);
    if (control == CC_ComboBox && part == SC_ComboBoxEditField) return option->rect.adjusted(2, 1, -arrow, -1);
    return QProxyStyle::subControlRect(control, option, part, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    // The style paints first, or it would cover the frame.
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton || element == CE_CheckBox) Outline(*painter, widget);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox) Outline(*painter, widget);
  }

 private:
  static void Outline(QPainter& painter, const QWidget* widget) {
    // A style can be asked to draw without a widget, and then there is no focus to show. A
    // property that was never set reads as false.
    if (widget == nullptr || !(widget->hasFocus() || widget->property(kHighlightProperty).toBool())) return;
    // Qualified, because the member of the same name hides the free function.
    platform::Outline(painter, widget->rect(), ScreenScale() + 1, QColor(kAccent));
  }
};

}  // namespace

// The longer side is the same whichever way the screen is turned: 240 by 320 gives 1, and 480 by
// 640 gives 2 both upright and on its side.
int ScreenScale(Size screen) { return std::max(screen.width, screen.height) < 400 ? 1 : 2; }

int ScreenScale() { return ScreenScale(ThisDevice().screen); }

// The status panel's rows follow from this height. These are the largest that leave room for all of them.
Font DefaultFont(Size screen) { return {.height = ScreenScale(screen) == 1 ? 14 : 30}; }

Font DefaultFont() { return DefaultFont(ThisDevice().screen); }

void ApplyLook() {
  // QApplication takes ownership of the style, hence the release.
  QApplication::setStyle(std::make_unique<FieldStyle>().release());
  QPalette palette(QColor(236, 236, 236), QColor(ToQtRgb(kLightGrey)));
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Highlight, QColor(kAccent));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::gray);
  QApplication::setPalette(palette);
  QApplication::setFont(MakeFont(12 * ScreenScale(), false));
}

void Outline(QPainter& painter, QRect rect, int width, const QColor& color) {
  // Taking the inner rectangle out leaves sides that do not overlap, so a translucent color is not
  // laid on twice at the corners. Where the rectangle is too small for an inner one, all of it is
  // filled.
  const QRegion frame = QRegion(rect) - rect.adjusted(width, width, -width, -width);
  for (const QRect& side : frame) painter.fillRect(side, color);
}

InkSpan InkOf(const QFont& font, const QFontMetrics& metrics, const QString& text) {
  // The baseline lies one font height down in an image three heights tall, which leaves room for
  // ink beyond what the metrics claim.
  const int baseline = metrics.height();
  QImage image(metrics.horizontalAdvance(text) + 2, 3 * baseline, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(0, baseline, text);
  }
  // These starting values make both spans zero for a text without ink. With the baseline at row 20
  // and ink in rows 10 to 21, the result is 10 above and 2 below.
  int top = baseline;
  int bottom = baseline - 1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (std::any_of(row, row + image.width(), [](QRgb pixel) { return pixel != qRgb(255, 255, 255); })) {
      top = std::min(top, y);
      bottom = y;
    }
  }
  return {baseline - top, bottom + 1 - baseline};
}

const Typeface& TypefaceOf(const Font& font) {
  const std::pair key(font.height, font.bold);
  if (const auto known = gTypefaces.find(key); known != gTypefaces.end()) return known->second;
  // The height asked for is that of the whole cell, and Qt wants the em: 14 gives 12 pixels, and
  // 30 gives 26.
  const QFont made = MakeFont(static_cast<int>(font.height / kCellPerEm), font.bold);
  const QFontMetrics metrics(made);
  // The drawn ink counts where it is taller than the metric, which can miss a row of antialiasing.
  const int capHeight = std::max(metrics.capHeight(), InkOf(made, metrics, QStringLiteral("0123456789HT")).above);
  QFont numbers = made;
  numbers.setStyleStrategy(QFont::StyleStrategy(made.styleStrategy() | QFont::PreferNoShaping));
  // bottom() is the last row inside the box, counted from 0 at the baseline, so one more gives the
  // number of rows.
  Typeface face = {made, numbers, metrics, metrics.tightBoundingRect("g").bottom() + 1, capHeight, {}};
  // Fractions are kept, since rounded advances would add up to a visible shift along a number.
  const QFontMetricsF exact(made);
  for (std::size_t code = 0; code < face.asciiAdvances.size(); ++code)
    face.asciiAdvances[code] = exact.horizontalAdvance(QChar(static_cast<char16_t>(code)));
  return gTypefaces.emplace(key, face).first->second;
}

void ForgetTypefaces() { gTypefaces.clear(); }

QFont FitFont(QFont font, const QString& text, int width) {
  constexpr int kStretchStep = 5;
  // Reads the font as it is at each call, so it sees every new stretch. An "&" that marks a
  // shortcut takes no width.
  const auto fits = [&] { return QFontMetrics(font).size(Qt::TextShowMnemonic, text).width() <= width; };
  // Tries 95, 90, 85 and 80 percent, and a font that fits already is left alone. The last step is
  // not checked, so the text may still be too wide and the caller has to cope.
  for (int stretch = 100 - kStretchStep; stretch >= kNarrowestStretch && !fits(); stretch -= kStretchStep)
    font.setStretch(stretch);
  return font;
}

QString EndThatFits(const QString& name, const std::function<bool(const QString& shown)>& fits) {
  constexpr QChar kEllipsis = u'\u2026';
  if (fits(name)) return name;
  QString shown;
  // Grows the end by a character at a time and stops at the first that is too long, so `fits` must
  // not accept a longer text after refusing a shorter one. With room for five characters,
  // "track12.txt" becomes "….txt".
  for (qsizetype kept = 1; kept < name.size() && fits(kEllipsis + name.right(kept)); ++kept)
    shown = kEllipsis + name.right(kept);
  // Where not even one character fits, the last one is shown all the same.
  return shown.isEmpty() ? kEllipsis + name.right(1) : shown;
}

}  // namespace kuv::platform

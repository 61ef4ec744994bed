#include <QAbstractButton>
#include <QPainter>
#include <array>

#include "platform/dialog.h"
#include "platform/qt/convert.h"
#include "platform/qt/look.h"
#include "platform/qt/panel.h"

namespace kuv::platform {
namespace {

constexpr int kColumns = 8;

// Seven hues and grey, from light to dark. The second and fourth rows hold the default colours.
constexpr std::array<QRgb, 40> kPalette = {
    0xFF9999, 0xFFCC99, 0xFFFF99, 0x99FF99, 0x99FFFF, 0x9999FF, 0xFF99FF, 0xFFFFFF,  //
    0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xC0C0C0,  //
    0xC00000, 0xC06000, 0xC0C000, 0x00C000, 0x00C0C0, 0x0000C0, 0xC000C0, 0x808080,  //
    0x800000, 0x804000, 0x808000, 0x008000, 0x008080, 0x000080, 0x800080, 0x404040,  //
    0x400000, 0x402000, 0x404000, 0x004000, 0x004040, 0x000040, 0x400040, 0x000000};
constexpr int kCount = kPalette.size();

class Swatch final : public QAbstractButton {
 public:
  Swatch(QColor color, QWidget* parent) : QAbstractButton(parent), color_(color) {
    setAccessibleName(color.name());
    setCheckable(true);
    setAutoExclusive(true);
    setFocusPolicy(Qt::NoFocus);
  }

 private:
  void paintEvent(QPaintEvent* /*event*/) override {
    const int step = 2 * ScreenScale();
    const auto inset = [this](int by) { return rect().adjusted(by, by, -by, -by); };
    QPainter painter(this);
    painter.fillRect(inset(isChecked() ? 0 : step - 1), Qt::black);
    if (isChecked()) painter.fillRect(inset(step), Qt::white);
    painter.fillRect(inset(isChecked() ? 2 * step : step), color_);
  }

  const QColor color_;
};

class ColorDialog final : public Panel {
 public:
  explicit ColorDialog(Color start) : Panel("Color", true), color_(start) {
    const int side = 28 * ScreenScale();
    const int margin = 3 * ScreenScale();
    Arrange({kColumns * side + 2 * margin, kCount / kColumns * side + 2 * margin});
    for (int i = 0; i < kCount; ++i) {
      auto& swatch = Add<Swatch>(Body(), QColor(kPalette[i]));
      swatch.setGeometry(margin + i % kColumns * side, margin + i / kColumns * side, side, side);
      connect(&swatch, &QAbstractButton::clicked, [this, i] { Select(i); });
      swatches_.push_back(&swatch);
      if (SwapRedAndBlue(kPalette[i]) == start) Select(i);
    }
  }

  std::optional<Color> Choose() { return Run() != 0 ? std::optional(color_) : std::nullopt; }

  bool TakeKey(const QKeyEvent& key) override {
    switch (key.key()) {
      case Qt::Key_Left: return Move(-1);
      case Qt::Key_Right:
      case Qt::Key_Tab: return Move(1);
      case Qt::Key_Up: return Move(-kColumns);
      case Qt::Key_Down: return Move(kColumns);
      default: return Panel::TakeKey(key);
    }
  }

 private:
  void Accept() override { End(kOk); }

  bool Move(int step) {
    Select(selected_ ? (*selected_ + step + kCount) % kCount : 0);
    return true;
  }

  void Select(int index) {
    selected_ = index;
    color_ = SwapRedAndBlue(kPalette[index]);
    swatches_[index]->setChecked(true);
  }

  Color color_;
  std::optional<int> selected_;
  std::vector<Swatch*> swatches_;
};

}  // namespace

std::optional<Color> ChooseColor(Color start) { return ColorDialog(start).Choose(); }

}  // namespace kuv::platform

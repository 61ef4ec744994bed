// The colour chooser: a palette of 40 colours over three mixers, one for each of red, green and blue, from 0 to 255.
// A swatch sets all three mixers, and a mixer's colour checks the swatch that holds it, if any, so either way of
// choosing shows what the other chose. The whole fits a 240-pixel screen.
//
// By touch: a swatch; a mixer's slider, which jumps to where it is tapped; its - and + buttons, which repeat while
// held. By keys: the arrows walk the palette; Tab goes on to the mixers, where digits type the value, Up and Right
// add one, Down and Left take one away, and Page Up and Page Down step by sixteen.
#include <QAbstractButton>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyleOptionSlider>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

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
constexpr int kRows = kCount / kColumns;

constexpr int kLargestComponent = 255;
constexpr int kPageStep = 16;  // sixteen steps cross the range

// Red, green and blue, at the bit offsets of a Color.
struct Component {
  const char* name;
  const char* lower;
  int shift;
};
constexpr std::array<Component, 3> kComponents = {{{"Red", "red", 0}, {"Green", "green", 8}, {"Blue", "blue", 16}}};

int ValueIn(Color color, const Component& component) { return static_cast<int>(color >> component.shift & 0xFFU); }

// A value beyond the range is taken as its end, so that it never reaches into the next component.
Color WithValue(Color color, const Component& component, int value) {
  const auto kept = static_cast<Color>(std::clamp(value, 0, kLargestComponent));
  return (color & ~(0xFFU << component.shift)) | kept << component.shift;
}

class Swatch final : public QAbstractButton {
 public:
  Swatch(QColor color, QWidget* parent) : QAbstractButton(parent), color_(color) {
    setAccessibleName(color.name());
    setCheckable(true);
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

// Holds the swatches, and is framed while the arrows walk them.
class PaletteArea final : public QWidget {
 public:
  explicit PaletteArea(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

 private:
  void paintEvent(QPaintEvent* /*event*/) override {
    if (!hasFocus()) return;
    QPainter painter(this);
    Outline(painter, rect(), ScreenScale() + 1, QColor(kAccent));
  }
};

class Sample final : public QWidget {
 public:
  Sample(const Color& color, QWidget* parent) : QWidget(parent), color_(color) {}

 private:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(ToQtRgb(color_)));
    Outline(painter, rect(), 1, Qt::black);
  }

  const Color& color_;
};

// A finger cannot aim at the handle, so a tap beside it moves the handle there and goes on as a drag.
class TapSlider final : public QSlider {
 public:
  explicit TapSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

 private:
  void mousePressEvent(QMouseEvent* event) override {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && !handle.contains(at)) {
      const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
      setValue(QStyle::sliderValueFromPosition(minimum(), maximum(), at.x() - groove.x() - handle.width() / 2,
                                               groove.width() - handle.width()));
    }
    QSlider::mousePressEvent(event);
  }
};

// One component: its name, a stepper down, a slider, a stepper up and the field that shows and takes its value.
// The field takes the keyboard for all of them.
struct Mixer {
  QLineEdit* field;
  QSlider* slider;
};

class ColorDialog final : public Panel {
 public:
  explicit ColorDialog(Color start) : Panel("Color", true), color_(start) {
    const int scale = ScreenScale();
    const int margin = 3 * scale;
    const int side = 28 * scale;
    const int row = 20 * scale;
    const QSize paletteSize(kColumns * side + 2 * margin, kRows * side + 2 * margin);
    const int mixersHeight = static_cast<int>(kComponents.size()) * row;
    Arrange({paletteSize.width(), paletteSize.height() + mixersHeight + margin});

    palette_.setGeometry({QPoint(), paletteSize});
    for (int i = 0; i < kCount; ++i) {
      auto& swatch = Add<Swatch>(palette_, QColor(kPalette[i]));
      swatch.setGeometry(margin + i % kColumns * side, margin + i / kColumns * side, side, side);
      swatch.setFocusPolicy(Qt::ClickFocus);
      swatch.setFocusProxy(&palette_);
      connect(&swatch, &QAbstractButton::clicked, [this, i] { Select(i); });
      swatches_.push_back(&swatch);
    }

    const int gap = 2 * scale;
    const int labelWidth = 34 * scale;
    const int stepperWidth = 20 * scale;
    const int fieldWidth = 30 * scale;
    const int sampleLeft = paletteSize.width() - margin - side + gap;
    const int sliderWidth = sampleLeft - 2 * gap - fieldWidth - 2 * stepperWidth - labelWidth - 4 * gap - margin;
    for (std::size_t c = 0; c < kComponents.size(); ++c) {
      const int top = paletteSize.height() + static_cast<int>(c) * row;
      int left = margin;
      const auto place = [&](QWidget& widget, int width) {
        widget.setGeometry(left, top, width, row);
        left += width + gap;
      };
      place(Add<QLabel>(Body(), kComponents[c].name), labelWidth);
      QPushButton& less = AddStepper(c, "\u2212", -1);
      place(less, stepperWidth);
      auto& slider = Add<TapSlider>(Body());
      place(slider, sliderWidth);
      QPushButton& more = AddStepper(c, "+", 1);
      place(more, stepperWidth);
      auto& field = Add<QLineEdit>(Body());
      place(field, fieldWidth);

      const QString name = kComponents[c].lower;
      field.setObjectName(name);
      field.setAccessibleName(kComponents[c].name);
      field.setAlignment(Qt::AlignRight);
      field.setContextMenuPolicy(Qt::NoContextMenu);
      field.setValidator(&Add<QIntValidator>(field, 0, kLargestComponent));
      slider.setObjectName(name + " slider");
      slider.setRange(0, kLargestComponent);
      slider.setPageStep(kPageStep);
      slider.setFocusPolicy(Qt::ClickFocus);
      for (QWidget* part : {static_cast<QWidget*>(&slider), static_cast<QWidget*>(&less), static_cast<QWidget*>(&more)})
        part->setFocusProxy(&field);
      connect(&slider, &QSlider::valueChanged, [this, c](int value) {
        Mix(c, value);
        Show(c);
      });
      // The field lets a number above the largest through while it is typed; it then shows the largest.
      connect(&field, &QLineEdit::textEdited, [this, c](const QString& text) {
        Mix(c, text.toInt());
        if (text.toInt() > kLargestComponent) Show(c);
      });
      connect(&field, &QLineEdit::editingFinished, [this, c] { Show(c); });
      mixers_[c] = {&field, &slider};
    }
    sample_.setGeometry(sampleLeft, paletteSize.height(), paletteSize.width() - margin - sampleLeft, mixersHeight);
    ShowColor();
  }

  std::optional<Color> Choose() { return Run() != 0 ? std::optional(color_) : std::nullopt; }

  bool TakeKey(const QKeyEvent& key) override {
    for (std::size_t c = 0; c < mixers_.size(); ++c)
      if (focusWidget() == mixers_[c].field) return Step(c, key) || Panel::TakeKey(key);
    switch (key.key()) {
      case Qt::Key_Left: return Move(-1);
      case Qt::Key_Right: return Move(1);
      case Qt::Key_Up: return Move(-kColumns);
      case Qt::Key_Down: return Move(kColumns);
      default: return Panel::TakeKey(key);
    }
  }

 private:
  void Accept() override { End(kOk); }

  QPushButton& AddStepper(std::size_t component, const char* text, int step) {
    auto& button = Add<QPushButton>(Body(), text);
    button.setAccessibleName(QString(step < 0 ? "Less " : "More ") + kComponents[component].lower);
    button.setAutoRepeat(true);
    button.setFocusPolicy(Qt::ClickFocus);
    connect(&button, &QPushButton::clicked, [this, component, step] { StepBy(component, step); });
    return button;
  }

  bool Step(std::size_t component, const QKeyEvent& key) {
    switch (key.key()) {
      case Qt::Key_Up:
      case Qt::Key_Right: StepBy(component, 1); return true;
      case Qt::Key_Down:
      case Qt::Key_Left: StepBy(component, -1); return true;
      case Qt::Key_PageUp: StepBy(component, kPageStep); return true;
      case Qt::Key_PageDown: StepBy(component, -kPageStep); return true;
      default: return false;
    }
  }

  void StepBy(std::size_t component, int step) {
    Mix(component, ValueIn(color_, kComponents[component]) + step);
    Show(component);
    mixers_[component].field->selectAll();
  }

  bool Move(int step) {
    palette_.setFocus();
    Select(selected_ ? (*selected_ + step + kCount) % kCount : 0);
    return true;
  }

  void Select(int index) {
    color_ = SwapRedAndBlue(kPalette[index]);
    ShowColor();
  }

  // The field keeps what is being typed; the slider, the swatches and the sample follow it.
  void Mix(std::size_t component, int value) {
    color_ = WithValue(color_, kComponents[component], value);
    const QSignalBlocker quiet(mixers_[component].slider);
    mixers_[component].slider->setValue(ValueIn(color_, kComponents[component]));
    MarkSwatch();
  }

  void Show(std::size_t component) {
    const int value = ValueIn(color_, kComponents[component]);
    const QSignalBlocker quiet(mixers_[component].slider);
    mixers_[component].slider->setValue(value);
    if (mixers_[component].field->text() != QString::number(value))
      mixers_[component].field->setText(QString::number(value));
  }

  void ShowColor() {
    for (std::size_t c = 0; c < mixers_.size(); ++c) Show(c);
    MarkSwatch();
  }

  void MarkSwatch() {
    selected_.reset();
    for (int i = 0; i < kCount; ++i) {
      const bool chosen = SwapRedAndBlue(kPalette[i]) == color_;
      swatches_[i]->setChecked(chosen);
      if (chosen) selected_ = i;
    }
    sample_.update();
  }

  Color color_;
  std::optional<int> selected_;
  PaletteArea& palette_ = Add<PaletteArea>(Body());
  std::vector<Swatch*> swatches_;
  std::array<Mixer, kComponents.size()> mixers_ = {};
  Sample& sample_ = Add<Sample>(Body(), color_);
};

}  // namespace

std::optional<Color> ChooseColor(Color start) { return ColorDialog(start).Choose(); }

}  // namespace kuv::platform

/*
 * Builds Qt widgets from control descriptions and works them through Control handles. Create locks
 * the parent's surface, MakeWidget picks the widget for the kind, and a button's click or a
 * drop-down's choice is posted to the parent as kCommand with the control's id. Later calls cast
 * the handle's widget with As to the type they need; a call that finds no fitting widget does
 * nothing or returns a default. A drop-down opens its list as a layer, run from the message queue.
 */
#include "platform/control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/message_queue.h"
#include "platform/qt/control_widget.h"
#include "platform/qt/convert.h"
#include "platform/qt/look.h"
#include "platform/qt/screen.h"
#include "platform/qt/surface.h"

namespace kuv::platform {
namespace {

// Some minutes of a talkative receiver, and a bound on the memory of a monitor that is left running.
constexpr int kMostListLines = 2000;

// The open list of a drop-down list. Qt's own would be a second window, free to leave the screen.
class OpenListLayer final : public Layer {
 public:
  // The rows go in before PlaceBelow, which measures them. A box with nothing selected has index
  // -1, and the list then starts on row 0.
  explicit OpenListLayer(const QComboBox& box) : list_(Add<QListWidget>(*this)) {
    for (int i = 0; i < box.count(); ++i) list_.addItem(box.itemText(i));
    list_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PlaceBelow(QRect(box.mapTo(&Screen::Get(), QPoint()), box.size()));
    list_.setCurrentRow(std::max(box.currentIndex(), 0));
    connect(&list_, &QListWidget::itemClicked, [this] { Choose(); });
  }

  // Only a key that has ended the layer counts as taken.
  bool TakeKey(const QKeyEvent& key) override {
    if (key.key() == Qt::Key_Escape) End(0);
    if (IsEnter(key) || key.key() == Qt::Key_Space || key.key() == Qt::Key_Tab) Choose();
    return HasEnded();
  }

 private:
  // The result is one above the row, which leaves 0 for a dismissed list: row 2 ends with 3, and
  // showPopup takes the one off again.
  void Choose() { End(list_.currentRow() + 1); }
  void mousePressEvent(QMouseEvent* /*event*/) override { End(0); }

  // Shows as many whole rows as the layer can hold, and moves the list up or left where it would
  // cross the edge. With a height of 240, a frame of 2 and rows of 20, (240 - 2) / 20 = 11 rows
  // fit. Fifteen items then need the scroll bar and a height of 222, so below a box ending at 100
  // the list starts at min(100, 18) = 18, covering the box.
  void PlaceBelow(const QRect& box) {
    const int frame = 2 * list_.frameWidth();
    // Qt gives -1 as the height of a missing row; the lower bound of 1 keeps the division valid.
    const int row = std::max(list_.sizeHintForRow(0), 1);
    const int rows = std::min(list_.count(), (height() - frame) / row);
    const int bar = rows < list_.count() ? list_.verticalScrollBar()->sizeHint().width() : 0;
    const QSize size(std::clamp(list_.sizeHintForColumn(0) + bar + frame, box.width(), width()), rows * row + frame);
    const QPoint corner(std::min(box.left(), width() - size.width()), std::min(box.bottom(), height() - size.height()));
    list_.setGeometry({corner, size});
  }

  QListWidget& list_;
};

class DropDownList final : public QComboBox {
 public:
  using QComboBox::QComboBox;

  // Posted, so the caller returns before the list opens. The box may be destroyed while the
  // message waits or while the list runs, so the QPointer is tested before and after Run.
  void showPopup() override {
    MessageQueue::Get().Post([box = QPointer<DropDownList>(this)] {
      if (!box || box->count() == 0) return;
      const int chosen = OpenListLayer(*box).Run() - 1;
      if (!box || chosen < 0) return;
      box->setCurrentIndex(chosen);
      // setCurrentIndex does not emit this signal, and notify hangs on it. Choosing the row
      // already set notifies too.
      Q_EMIT box->activated(chosen);
    });
  }
};

// A click reports but does not change the check, since Qt toggles through nextCheckState;
// setChecked alone does. Auto-exclusion is off because it would uncheck sibling radio buttons and
// refuse to uncheck the checked one. The whole rectangle takes clicks, not just the mark and its
// text.
template <typename Button>
class CheckedByProgram final : public Button {
 public:
  explicit CheckedByProgram(QWidget* parent) : Button(parent) { this->setAutoExclusive(false); }

 private:
  void nextCheckState() override {}
  bool hitButton(const QPoint& /*position*/) const override { return true; }
};

// `margin` is what the control's own parts take from its width, on the smallest screen.
void Fit(QWidget& widget, const QString& text, int margin) {
  // Starts from the parent's font, so one fit does not build on the last. A width of 100 at scale
  // 2 with a margin of 8 leaves 84 for the text.
  widget.setFont(FitFont(widget.parentWidget()->font(), text, widget.width() - margin * ScreenScale()));
}

template <typename Button>
QWidget& MakeButton(QWidget& parent, const std::function<void()>& notify) {
  auto& button = Add<Button>(parent);
  QObject::connect(&button, &QAbstractButton::clicked, notify);
  return button;
}

QWidget& MakeLabel(QWidget& parent, Qt::Alignment alignment) {
  auto& label = Add<QLabel>(parent);
  label.setTextFormat(Qt::PlainText);
  label.setAlignment(alignment | Qt::AlignTop);
  return label;
}

QWidget& MakeEdit(QWidget& parent) {
  auto& edit = Add<QLineEdit>(parent);
  edit.setContextMenuPolicy(Qt::NoContextMenu);
  // This signal also follows setText, so SetText need not fit an edit itself. The captured
  // reference holds because the connection ends with the edit.
  QObject::connect(&edit, &QLineEdit::textChanged, [&edit](const QString& text) { Fit(edit, text, 8); });
  return edit;
}

QWidget& MakeDropDownList(QWidget& parent, const std::function<void()>& notify) {
  auto& box = Add<DropDownList>(parent);
  QObject::connect(&box, &QComboBox::activated, notify);
  QObject::connect(&box, &QComboBox::currentTextChanged, [&box](const QString& text) { Fit(box, text, 17); });
  return box;
}

QWidget& MakeListBox(QWidget& parent) {
  auto& list = Add<QListWidget>(parent);
  list.setUniformItemSizes(true);
  list.setTextElideMode(Qt::ElideNone);
  return list;
}

QWidget& MakeWidget(QWidget& parent, ControlKind kind, const std::function<void()>& notify) {
  switch (kind) {
    case ControlKind::LABEL: return MakeLabel(parent, Qt::AlignLeft);
    case ControlKind::CENTRED_LABEL: return MakeLabel(parent, Qt::AlignHCenter);
    case ControlKind::BUTTON: return MakeButton<QPushButton>(parent, notify);
    case ControlKind::RADIO_BUTTON: return MakeButton<CheckedByProgram<QRadioButton>>(parent, notify);
    case ControlKind::CHECK_BOX: return MakeButton<CheckedByProgram<QCheckBox>>(parent, notify);
    case ControlKind::EDIT: return MakeEdit(parent);
    case ControlKind::DROP_DOWN_LIST: return MakeDropDownList(parent, notify);
    case ControlKind::LIST_BOX: break;
  }
  return MakeListBox(parent);
}

// Null when the handle is empty or the control is of another kind.
template <typename Widget>
Widget* As(const std::shared_ptr<ControlWidget>& control) {
  return control ? qobject_cast<Widget*>(control->widget.data()) : nullptr;
}

}  // namespace

// The geometry must be set before the text, because fitting reads the widget's width.
std::shared_ptr<ControlWidget> MakeControl(QWidget& parent, const ControlTemplate& description, const QRect& place,
                                           const std::function<void()>& notify) {
  QWidget& widget = MakeWidget(parent, description.kind, notify);
  widget.setObjectName(QString::number(description.id));
  widget.setGeometry(place);
  widget.show();
  auto control = std::make_shared<ControlWidget>(ControlWidget{&widget});
  Control(control).SetText(description.text);
  return control;
}

Control Control::Create(const Window& parent, const ControlTemplate& description) {
  const auto surface = parent.Lock();
  if (!surface) return {};
  const auto notify = [parent, id = description.id] { parent.Post({kCommand, id}); };
  auto control = MakeControl(surface->Widget(), description, ToQt(description.place), notify);
  // A window moves its own highlight, so its controls leave the keys to it.
  control->widget->setFocusPolicy(description.kind == ControlKind::EDIT ? Qt::ClickFocus : Qt::NoFocus);
  return Control(std::move(control));
}

void Control::Show(bool shown) const {
  if (auto* widget = As<QWidget>(control_)) widget->setVisible(shown);
}

void Control::Enable(bool enabled) const {
  if (auto* widget = As<QWidget>(control_)) widget->setEnabled(enabled);
}

// Of the control itself: a dialog over its window leaves it as it was.
bool Control::IsEnabled() const {
  const auto* widget = As<QWidget>(control_);
  // Unlike isEnabled, this ignores a disabled parent. An empty handle reads as enabled.
  return widget == nullptr || widget->isEnabledTo(widget->parentWidget());
}

void Control::SetText(std::string_view text) const {
  const QString wanted = ToQt(text);
  if (auto* edit = As<QLineEdit>(control_)) {
    edit->setText(wanted);
    if (edit->hasFocus()) edit->selectAll();
  } else if (auto* label = As<QLabel>(control_)) {
    label->setText(wanted);
    Fit(*label, wanted, 0);
  } else if (auto* button = As<QAbstractButton>(control_)) {
    button->setText(wanted);
    // Checkable buttons give up more width, for their mark.
    Fit(*button, wanted, button->isCheckable() ? 14 : 6);
  }
}

void Control::SetName(std::string_view name) const {
  auto* label = As<QLabel>(control_);
  if (label == nullptr) return SetText(name);
  // Measures each candidate in the font it would itself be given, as Fit does below.
  const auto fits = [label](const QString& shown) {
    return QFontMetrics(FitFont(label->parentWidget()->font(), shown, label->width())).horizontalAdvance(shown) <=
           label->width();
  };
  const QString shown = EndThatFits(ToQt(name), fits);
  label->setText(shown);
  Fit(*label, shown, 0);
}

// Labels, edits and buttons have this Qt property; for drop-down lists and list boxes the result
// is empty.
std::string Control::Text() const {
  const auto* widget = As<QWidget>(control_);
  return widget != nullptr ? widget->property("text").toString().toStdString() : std::string();
}

void Control::SetReadOnly(bool readOnly) const {
  if (auto* edit = As<QLineEdit>(control_)) edit->setReadOnly(readOnly);
}

void Control::LimitText(int characters) const {
  if (auto* edit = As<QLineEdit>(control_)) edit->setMaxLength(characters);
}

void Control::SetHighlight(bool highlighted) const {
  auto* button = As<QAbstractButton>(control_);
  if (button == nullptr) return;
  button->setProperty(kHighlightProperty, highlighted);
  button->update();
}

// Emits no clicked signal, so the parent gets no kCommand.
void Control::SetChecked(bool checked) const {
  if (auto* button = As<QAbstractButton>(control_)) button->setChecked(checked);
}

void Control::SetItems(const std::vector<std::string>& items, int selection) const {
  auto* box = As<QComboBox>(control_);
  if (box == nullptr) return;
  box->clear();
  for (const std::string& item : items) box->addItem(ToQt(item));
  // Qt selects the first item added to an empty box, so even no selection must be set. With three
  // items, 3 or -2 becomes kNoSelection.
  box->setCurrentIndex(selection >= 0 && selection < box->count() ? selection : kNoSelection);
}

int Control::Selection() const {
  const auto* box = As<QComboBox>(control_);
  return box != nullptr ? box->currentIndex() : 0;
}

void Control::OpenList() const {
  if (auto* box = As<QComboBox>(control_)) box->showPopup();
}

void Control::AddLine(std::string_view line) const {
  auto* list = As<QListWidget>(control_);
  if (list == nullptr) return;
  // Lines arrive singly, so testing for equality holds the bound: the oldest goes before the next
  // is added. Removing through the model also deletes the item.
  if (list->count() == kMostListLines) list->model()->removeRow(0);
  list->addItem(ToQt(line));
  list->scrollToBottom();
}

void Control::Clear() const {
  if (auto* list = As<QListWidget>(control_)) list->clear();
}

}  // namespace kuv::platform

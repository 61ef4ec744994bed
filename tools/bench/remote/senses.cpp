/*
 * Lets a test see and work the program's windows from inside its process. What the program paints
 * itself is known from the texts that the Onlooker records as they are drawn, while controls are
 * asked through Qt. Both are narrowed to what shows on the sheets, the screen's visible children.
 * Lookups throw when they find nothing, and the places they return are in the screen widget's
 * coordinates, which SendTap expects.
 */
#include "bench/remote/senses.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QWindow>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/qt/convert.h"
#include "platform/qt/look.h"

namespace kuv::bench {
namespace {

using platform::ToQt;

// The screen's children: the desktop, and over it whatever is modal.
QList<QWidget*> Sheets() {
  // Qt keeps sibling widgets in stacking order, so front() is the lowest sheet, the desktop, and
  // back() the topmost. Callers use both without a check and need at least one visible sheet.
  QList<QWidget*> sheets = ScreenWidget().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  sheets.removeIf([](const QWidget* sheet) { return sheet->isHidden(); });
  return sheets;
}

bool IsUncovered(const QWidget& sheet, const QWidget& widget, QPoint at) {
  const QWidget* top = sheet.childAt(widget.mapTo(&sheet, at));
  // A child on top, such as the viewport of a list, counts as the widget itself. Only the sheet's
  // own children are asked, so a dialog over the desktop covers nothing here.
  return top == &widget || widget.isAncestorOf(top);
}

// A menu counts even where its submenu lies over it.
QList<QWidget*> ShownOn(const QWidget& sheet) {
  QList<QWidget*> widgets = sheet.findChildren<QWidget*>();
  // The test for being covered applies to the desktop alone; on a sheet above it, being visible is
  // enough.
  widgets.removeIf([&sheet](QWidget* widget) {
    return !widget->isVisible() || !(qobject_cast<QMenu*>(widget) != nullptr || &sheet != Sheets().front() ||
                                     IsUncovered(sheet, *widget, widget->rect().center()));
  });
  return widgets;
}

// "&Open\tCtrl+O" becomes "Open": the mnemonic mark and the shortcut after the tab are not part of
// the text.
QString Plain(QString text) { return text.remove('&').section('\t', 0, 0).trimmed(); }

// No smaller than the font of the window that it is in, and no narrower than the platform allows.
bool IsReadable(const QFont& font, const QWidget& widget) {
  // Qt reports 0 for a font whose stretch was never set, which would otherwise count as too
  // narrow.
  const int stretch = font.stretch() == 0 ? 100 : font.stretch();
  return font.pixelSize() >= widget.parentWidget()->font().pixelSize() && stretch >= platform::kNarrowestStretch;
}

// An approximation of the room that each kind of control leaves for its text. A drop-down list narrows its font for
// the entry that it shows, so each of its entries has to fit at the narrowest.
bool TextFits(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget); label != nullptr && label->wordWrap())
    return label->heightForWidth(label->width()) <= label->height();
  // The margins double from 400 pixels on the longer side: on a 640x480 screen, a drop-down list
  // 100 pixels wide has 100 - 15 * 2 = 70 for its text.
  const int scale = std::max(ScreenWidget().width(), ScreenWidget().height()) < 400 ? 1 : 2;
  int margin = qobject_cast<const QLabel*>(&widget) != nullptr ? 0 : 4;
  if (qobject_cast<const QComboBox*>(&widget) != nullptr) margin = 15;
  const QString text = TextOf(widget);
  QFont narrowest = widget.font();
  narrowest.setStretch(platform::kNarrowestStretch);
  const QFontMetrics narrow(narrowest);
  const int room = widget.width() - margin * scale;
  const QStringList entries = qobject_cast<const QComboBox*>(&widget) != nullptr ? EntriesOf(widget) : QStringList();
  if (!std::ranges::all_of(entries, [&](const QString& entry) { return narrow.horizontalAdvance(entry) <= room; }))
    return false;
  return text.isEmpty() || (IsReadable(widget.font(), widget) && widget.fontMetrics().horizontalAdvance(text) <= room &&
                            widget.fontMetrics().ascent() <= widget.height());
}

// Sent to the native window rather than to a control, so that Qt itself finds the receiver, as for
// real input. The event is handled before this returns, so a temporary will do.
void SendToScreen(QEvent&& event) { QCoreApplication::sendEvent(ScreenWidget().windowHandle(), &event); }

}  // namespace

void Onlooker::OnText(std::string_view window, const platform::Rect& ink, std::string_view text) {
  // The start lies just inside the ink, at half its height: left 10, top 20 and bottom 32 give
  // (11, 26). That one point decides whether the text is later painted over or seen.
  drawn_.push_back({std::string(window), {ink.left + 1, (ink.top + ink.bottom) / 2}, ToQt(text).trimmed(), ToQt(ink)});
}

void Onlooker::OnFill(std::string_view window, const platform::Rect& area, platform::Color /*color*/) {
  // A fill wipes out the texts that start in it; without this, old texts would pile up with each
  // redraw. One that covers only the tail of a text leaves it recorded.
  std::erase_if(drawn_, [&](const Drawn& drawn) { return drawn.window == window && ToQt(area).contains(drawn.start); });
}

void Onlooker::OnWait() {
  // A break's reconnection waits a few dozen times, and a test looks at one or two breaks.
  constexpr std::size_t kMostKept = 200;
  // Recorded before any key is posted, so the picture shows the program as it was when the wait
  // began.
  if (watchingWaits_ && seenAtWaits_.size() < kMostKept) seenAtWaits_.push_back(SeenNow());
  if (keyAtWait_ && platform::TickCount() >= keyAtWait_->from) {
    // Taken out before it is used, so that one request gives one press. The key is posted, not
    // sent: its handler runs when the program next processes events, not inside this call.
    const KeyAtWait typed = *std::exchange(keyAtWait_, std::nullopt);
    PostKey(QEvent::KeyPress, typed.key);
    if (!typed.held) PostKey(QEvent::KeyRelease, typed.key);
  }
}

// Braces evaluate from left to right, so the display is read before the windows are made to
// render.
Onlooker::Seen Onlooker::SeenNow() const { return {Displayed(), HeldByWindows(), Texts()}; }

void Onlooker::WatchWaits() {
  watchingWaits_ = true;
  seenAtWaits_.clear();
}

bool Onlooker::IsSeen(const Drawn& drawn) const {
  const QWidget& desktop = *Sheets().front();
  const auto* window = desktop.findChild<QWidget*>(ToQt(drawn.window));
  // The topmost widget at that point has to be the window itself; a control lying there hides the
  // text.
  return window != nullptr && desktop.childAt(window->mapTo(&desktop, drawn.start)) == window;
}

QStringList Onlooker::Crowded() const {
  QStringList pairs;
  // Each pair is looked at once. The same text in the same field is taken for a redraw, not for
  // crowding.
  for (auto first = drawn_.begin(); first != drawn_.end(); ++first)
    for (auto second = first + 1; second != drawn_.end(); ++second)
      if (first->window == second->window && first->field.intersects(second->field) && !first->text.isEmpty() &&
          !second->text.isEmpty() && (first->field != second->field || first->text != second->text) && IsSeen(*first) &&
          IsSeen(*second))
        pairs << first->text + "|" + second->text;
  return pairs;
}

QStringList Onlooker::Texts() const {
  QStringList texts;
  for (const Drawn& drawn : drawn_)
    if (IsSeen(drawn)) texts << drawn.text;
  for (const QWidget* sheet : Sheets())
    for (const QWidget* widget : ShownOn(*sheet))
      texts << (qobject_cast<const QComboBox*>(widget) != nullptr ? QStringList() : EntriesOf(*widget))
            << TextOf(*widget);
  texts.removeAll(QString());
  return texts;
}

// With several visible top-level windows, the first that Qt lists is taken.
QWidget& ScreenWidget() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible()) return *widget;
  throw std::runtime_error("the program has no window");
}

QWidget& ControlWithId(const QString& id) {
  // Only the topmost sheet is searched, so a control beneath a dialog cannot be reached, just as
  // for a user.
  for (QWidget* widget : ShownOn(*Sheets().back()))
    if (widget->objectName() == id) return *widget;
  throw std::runtime_error("no such control is shown");
}

QWidget& FocusedControl() {
  QWidget* focused = ScreenWidget().focusWidget();
  if (focused == nullptr) throw std::runtime_error("no control has the focus");
  return *focused;
}

QPoint CentreOf(const QWidget& widget, const QRect& part) { return widget.mapTo(&ScreenWidget(), part.center()); }

QPoint PlaceOfText(const QString& text) {
  for (QWidget* widget : ShownOn(*Sheets().back())) {
    if (qobject_cast<QAbstractButton*>(widget) != nullptr &&
        (TextOf(*widget) == text || widget->accessibleName() == text))
      return CentreOf(*widget, widget->rect());
    const int entry = static_cast<int>(EntriesOf(*widget).indexOf(text));
    if (entry < 0) continue;
    // The entry's number serves as the action's, which holds because EntriesOf adds one entry for
    // each action, separators included.
    if (auto* menu = qobject_cast<QMenu*>(widget)) return CentreOf(*menu, menu->actionGeometry(menu->actions()[entry]));
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
      // Scrolling has to come first, since the item's rectangle depends on it. Cutting that to the
      // viewport keeps the tap in view: an item 200 pixels wide in a viewport of 120 is tapped
      // near 60, not 100.
      list->scrollToItem(list->item(entry));
      return CentreOf(*list->viewport(), list->visualItemRect(list->item(entry)) & list->viewport()->rect());
    }
  }
  throw std::runtime_error("nothing to press has that text");
}

QString TextOf(const QWidget& control) {
  if (const auto* box = qobject_cast<const QComboBox*>(&control)) return box->currentText();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return Plain(button->text());
  // A control without such a property gives an empty string.
  return control.property("text").toString().trimmed();
}

QStringList StateOf(const QWidget& control) {
  QStringList state;
  if (!control.isEnabled()) state << "disabled";
  if (control.property("checked").toBool()) state << "checked";
  if (control.property(platform::kHighlightProperty).toBool()) state << "highlighted";
  if (ScreenWidget().focusWidget() == &control) state << "focused";
  if (control.property("readOnly").toBool()) state << "readonly";
  return state;
}

QStringList EntriesOf(const QWidget& control) {
  QStringList entries;
  if (const auto* box = qobject_cast<const QComboBox*>(&control))
    for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
  if (const auto* list = qobject_cast<const QListWidget*>(&control))
    for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
  if (const auto* menu = qobject_cast<const QMenu*>(&control))
    for (const QAction* action : menu->actions()) entries << Plain(action->text());
  return entries;
}

QStringList Misfits() {
  QStringList misfits;
  for (const QWidget* widget : ShownOn(*Sheets().back())) {
    const QString name = widget->objectName() + " " + TextOf(*widget);
    if (!TextFits(*widget)) misfits << name + " is clipped";
    // A widget's geometry is in its parent's coordinates, so it compares directly with the
    // parent's rectangle.
    if (!widget->parentWidget()->rect().contains(widget->geometry())) misfits << name + " sticks out";
  }
  return misfits;
}

namespace {

QWidget& WindowOfClass(const QString& windowClass) {
  QWidget* widget = windowClass.isEmpty() ? &ScreenWidget() : ScreenWidget().findChild<QWidget*>(windowClass);
  if (widget == nullptr) throw std::runtime_error("no such window");
  return *widget;
}

QRect ClientRect(const QWidget& widget) {
  // Without the property the border is 0. With 3, a window of 200x100 leaves 194x94.
  const int border = widget.property("border").toInt();
  return widget.rect().adjusted(border, border, -border, -border);
}

}  // namespace

void SaveScreenshot(const QString& path, const QString& windowClass) {
  QWidget& widget = WindowOfClass(windowClass);
  if (!widget.grab(ClientRect(widget)).save(path)) throw std::runtime_error("cannot write the picture");
}

// Renders the widgets afresh, whereas Displayed reads what has reached the screen; the two differ
// while drawing is still to be shown.
QImage HeldByWindows() { return ScreenWidget().grab().toImage(); }

QImage Displayed() {
  QWidget& screen = ScreenWidget();
  return screen.screen()->grabWindow(screen.winId()).toImage();
}

QImage ClientAreaOf(const QImage& screen, const QString& windowClass) {
  const QWidget& widget = WindowOfClass(windowClass);
  // The place is the window's present one, even for a picture taken at an earlier wait, so the
  // window still has to exist and must not have moved.
  return screen.copy(ClientRect(widget).translated(widget.mapTo(&ScreenWidget(), QPoint(0, 0))));
}

namespace {

std::unique_ptr<QKeyEvent> KeyEvent(QEvent::Type type, const QString& name, bool repeated = false) {
  const QKeySequence sequence(name);
  if (sequence.isEmpty() || sequence[0].key() == Qt::Key_unknown) throw std::runtime_error("no such key");
  const int key = sequence[0].key();
  const Qt::KeyboardModifiers modifiers = sequence[0].keyboardModifiers();
  // Plain printable keys carry their text in lower case, "A" giving "a"; named keys such as Return
  // lie above this range and, like combinations with a modifier, carry none.
  const bool types = key <= Qt::Key_AsciiTilde && modifiers == Qt::NoModifier;
  return std::make_unique<QKeyEvent>(type, key, modifiers, types ? QString(QChar(key).toLower()) : QString(), repeated);
}

}  // namespace

void SendKey(QEvent::Type type, const QString& name, bool repeated) {
  QCoreApplication::sendEvent(ScreenWidget().windowHandle(), KeyEvent(type, name, repeated).get());
}

void PostKey(QEvent::Type type, const QString& name) {
  // The event queue takes ownership and deletes the event, hence release(); sendEvent in SendKey
  // does not, so there the pointer frees it.
  QCoreApplication::postEvent(ScreenWidget().windowHandle(), KeyEvent(type, name).release());
}

void SendText(const QString& text) {
  for (const QChar character : text)
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
      SendToScreen(QKeyEvent(type, character.toUpper().unicode(), Qt::NoModifier, QString(character)));
}

void SendTap(QPoint at) {
  const QPointF global = ScreenWidget().mapToGlobal(at);
  SendToScreen(QMouseEvent(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  // The last button is already up at the release, so the buttons still held are none.
  SendToScreen(QMouseEvent(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

}  // namespace kuv::bench

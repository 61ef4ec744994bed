#include "platform/qt/screen.h"

#include <QApplication>
#include <QLineEdit>
#include <QWindow>

#include "platform/device.h"
#include "platform/message_queue.h"
#include "platform/qt/message_loop.h"
#include "platform/qt/surface.h"

namespace kuv::platform {
namespace {

Screen* gScreen = nullptr;
thread_local bool tMadeTheScreen = false;

// 0 for a modifier, which is no key of its own.
int KeyCode(int key) {
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kKeyTab;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUpArrow;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDownArrow;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return 0;
    default: return kKeyOther;
  }
}

// 0 when the key types no ASCII character.
int CharacterOf(const QKeyEvent& key) {
  const int code = KeyCode(key.key());
  if (code == kKeyEnter || code == kKeyTab || code == kKeyEscape) return code;
  const int character = key.text().size() == 1 ? key.text().front().unicode() : 0;
  return character >= ' ' && character <= '~' ? character : 0;
}

bool IsPress(const QEvent& event) {
  const QEvent::Type type = event.type();
  return type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
}

void SendToFrontWindow(const Message& message) {
  if (const auto front = Surface::Front(); front && message.code != 0) front->Deliver(message);
}

}  // namespace

bool IsEnter(const QKeyEvent& key) { return KeyCode(key.key()) == kKeyEnter; }

Layer::Layer() : QWidget(&Screen::Get()) { setGeometry(Screen::Get().rect()); }

int Layer::Run() {
  std::vector<Layer*>& layers = Screen::Get().Layers();
  layers.push_back(this);
  show();
  if (QWidget* chosen = focusWidget()) {
    chosen->setFocus(Qt::TabFocusReason);
  } else {
    focusNextPrevChild(true);
  }
  if (onlyLaterPresses_) inputBefore_ = Screen::Get().ShowAndGatherInput();
  ServeMessagesUntil([this] { return ended_; });

  std::erase(layers, this);
  // The focus leaves first. Otherwise Qt would hand it to whatever comes next in the window.
  if (QWidget* beneath = layers.empty() ? nullptr : layers.back()->focusWidget()) {
    beneath->setFocus();
  } else if (focusWidget() != nullptr) {
    focusWidget()->clearFocus();
  }
  hide();
  return result_;
}

void Layer::End(int result) {
  if (!std::exchange(ended_, true)) result_ = result;
}

bool Layer::TakesPress(std::uint64_t input, const QEvent& press) const {
  if (!onlyLaterPresses_) return true;
  const bool repeated = press.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(press).isAutoRepeat();
  return input > inputBefore_ && !repeated;
}

bool Layer::focusNextPrevChild(bool next) {
  QList<QWidget*> stops = findChildren<QWidget*>();
  stops.removeIf([this](const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) == 0 || widget->focusProxy() != nullptr || !widget->isEnabled() ||
           !widget->isVisibleTo(this);
  });
  if (stops.empty()) return true;
  const qsizetype current = stops.indexOf(focusWidget());
  const qsizetype target = current < 0 ? 0 : (current + (next ? 1 : stops.size() - 1)) % stops.size();
  stops[target]->setFocus(Qt::TabFocusReason);
  return true;
}

Screen::Screen() : desktop_(Add<QWidget>(*this)) {
  gScreen = this;
  tMadeTheScreen = true;
  setFixedSize(ThisDevice().screen.width, ThisDevice().screen.height);
  desktop_.setGeometry(rect());
  qApp->installEventFilter(this);
}

Screen::~Screen() {
  gScreen = nullptr;
  tMadeTheScreen = false;
}

Screen& Screen::Get() { return *gScreen; }

bool Screen::IsOwnThread() { return tMadeTheScreen; }

void Screen::Appear() {
  if (!isVisible()) show();
}

void Screen::ComeForward() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
}

void Screen::RequestShutdown() {
  MessageQueue::Get().Post([] {
    if (!Surface::All().empty()) Surface::All().front()->Deliver({kShutdown});
  });
}

void Screen::closeEvent(QCloseEvent* event) {
  event->ignore();
  RequestShutdown();
}

bool Screen::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:  // Alt and a letter must not press a button that lies beneath a dialog
      event->accept();
      return true;
    case QEvent::Expose:
      if (watched != windowHandle() || !windowHandle()->isExposed()) return false;
      // Pixels that went to the display straight from the windows are not in Qt's image of the screen, which it
      // shows on an expose.
      update();
      // Without a window manager, nobody else gives the window the keyboard.
      if (!std::exchange(exposed_, true)) activateWindow();
      return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      if (watched != windowHandle() || event == delivering_) return false;
      input_.emplace_back(event->clone());
      ++inputReceived_;
      MessageQueue::Get().Bell().Ring();
      return true;
    default: return false;
  }
}

void Screen::DeliverOneInput() {
  if (input_.empty()) return;
  const std::unique_ptr<QEvent> event = std::move(input_.front());
  input_.pop_front();
  const std::uint64_t number = ++inputDelivered_;
  if (IsPress(*event) && !layers_.empty() && !layers_.back()->TakesPress(number, *event)) return;
  if (event->isPointerEvent()) {
    delivering_ = event.get();
    QCoreApplication::sendEvent(windowHandle(), event.get());
    delivering_ = nullptr;
  } else {
    DeliverKey(static_cast<QKeyEvent&>(*event));
  }
  if (!layers_.empty()) layers_.back()->AfterInput();
}

void Screen::PaintNow() {
  QEvent paintNow(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(this, &paintNow);
}

std::uint64_t Screen::ShowAndGatherInput() {
  PaintNow();
  // Keys that were pressed while the program was busy may still be with the host or with Qt. Here they only join
  // the queue.
  QCoreApplication::processEvents();
  return inputReceived_;
}

void Screen::DeliverKey(QKeyEvent& key) {
  const bool pressed = key.type() == QEvent::KeyPress;
  const int code = KeyCode(key.key());
  // The window hears of a release even beneath a dialog, or a held marker key would stay down.
  if (!pressed && !key.isAutoRepeat()) SendToFrontWindow({kKeyUp, code});

  if (!layers_.empty()) {
    Layer& layer = *layers_.back();
    if (pressed && layer.TakeKey(key)) return;
    if (layer.focusWidget() != nullptr) QCoreApplication::sendEvent(layer.focusWidget(), &key);
    return;
  }
  if (!pressed) return;
  if (auto* field = qobject_cast<QLineEdit*>(focusWidget()); field != nullptr && field->isVisible()) {
    if (code == kKeyTab || code == kKeyEnter || code == kKeyEscape) {
      field->clearFocus();
    } else {
      QCoreApplication::sendEvent(field, &key);
    }
    return;
  }
  const std::shared_ptr<Surface> front = Surface::Front();
  SendToFrontWindow({kKeyDown, code});
  // The letter that opened another window is not typed into it.
  if (front == Surface::Front()) SendToFrontWindow({kChar, CharacterOf(key)});
}

}  // namespace kuv::platform

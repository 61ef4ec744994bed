/*
 * Carries out the calls on a Window by looking up its Surface through Lock(), and passes over a
 * window that no longer has one. Classes are registered by name first, and Create() builds a
 * surface from one of them. Messages reach a surface's handler directly on the user-interface
 * thread and through the message queue from a worker, while Post() queues them from either. A
 * handler can pass its messages to Dispatch(), which picks a route by message id.
 */
#include "platform/window.h"

#include <QApplication>
#include <algorithm>
#include <iostream>

#include "platform/message_queue.h"
#include "platform/qt/convert.h"
#include "platform/qt/look.h"
#include "platform/qt/message_loop.h"
#include "platform/qt/screen.h"
#include "platform/qt/surface.h"
#include "platform/worker.h"

namespace kuv::platform {
namespace {

constexpr int kTaskBarHeight = 36;

std::vector<WindowClass> gClasses;

// The pointer holds only until the next registration, which may move the vector's elements.
const WindowClass* FindClass(std::string_view name) {
  const auto found = std::ranges::find(gClasses, name, &WindowClass::name);
  return found != gClasses.end() ? &*found : nullptr;
}

// At a scale above 1, the bottom 36 rows stay free: a screen 1080 high gives a window of 1044.
QRect DefaultPlace() { return Screen::Get().rect().adjusted(0, 0, 0, ScreenScale() > 1 ? -kTaskBarHeight : 0); }

MessageQueue::Task Delivery(const Window& window, Message message) {
  return [window, message = std::move(message)] {
    // The window is looked up when the task runs, not when it is queued, so a message to a window
    // destroyed meanwhile is dropped.
    if (const auto surface = window.Lock()) surface->Deliver(message);
  };
}

// A send from the user-interface thread is a call of the handler.
void SendFromAnyThread(const Window& window, Message message, void (MessageQueue::*send)(MessageQueue::Task)) {
  MessageQueue::Task delivery = Delivery(window, std::move(message));
  if (CurrentWorker() != nullptr) {
    (MessageQueue::Get().*send)(std::move(delivery));
  } else {
    delivery();
  }
}

}  // namespace

bool RegisterWindowClass(std::string_view name, Color background, WindowProc proc) {
  // The first registration of a name stands; a second changes nothing.
  if (FindClass(name) != nullptr) return false;
  gClasses.push_back({std::string(name), background, proc});
  return true;
}

Window Window::Create(std::string_view className, const Window& parent, const WindowOptions& options) {
  const WindowClass* windowClass = FindClass(className);
  if (windowClass == nullptr) return {};
  if (Surface::All().empty()) {
    // A framebuffer or display that would not open leaves Qt running without one.
    if (QGuiApplication::primaryScreen() == nullptr) {
      std::cerr << "kuv: there is no screen to show the window on\n";
      return {};
    }
    Screen::Get().setWindowTitle(ToQt(options.title));
  }

  // The surface copies its class, so handlers that register more classes cannot disturb it. A
  // parent that is empty or gone gives a window directly on the desktop.
  const auto surface = std::make_shared<Surface>(*windowClass, parent.Lock().get(), options.border);
  Surface::All().push_back(surface);
  surface->Widget().setAccessibleName(ToQt(options.title));
  // An all-zero place asks for the default one. Placing comes before the messages, so that
  // handlers already find a client size.
  surface->Place(options.place == Rect{} ? DefaultPlace() : ToQt(options.place));
  surface->Deliver({kCreate});
  surface->Deliver({kSize});
  // The handler may have destroyed the window during kCreate or kSize; it has then left the list,
  // and the caller gets an empty Window.
  if (std::ranges::count(Surface::All(), surface) == 0) return {};
  if (options.visible) surface->Show();
  return Window(surface);
}

void Window::Destroy() const {
  if (const auto surface = Lock()) surface->Destroy();
}

void Window::Show() const {
  if (const auto surface = Lock()) surface->Show();
}

void Window::Hide() const {
  if (const auto surface = Lock()) surface->Hide();
}

Size Window::ClientSize() const {
  const auto surface = Lock();
  return surface ? Size{surface->ClientSize().width(), surface->ClientSize().height()} : Size{};
}

void Window::Move(const Rect& place) const {
  const auto surface = Lock();
  if (!surface) return;
  surface->Place(ToQt(place));
  // Sent after every move, even when the size stayed the same.
  surface->Deliver({kSize});
}

void Window::Invalidate() const {
  if (const auto surface = Lock()) surface->Invalidate();
}

void Window::Repaint() const {
  // Marks a hidden window too, which then paints once it is shown. For a shown one, Paint() clears
  // the mark at once.
  Invalidate();
  if (const auto surface = Lock(); surface && surface->IsShown()) surface->Paint();
}

void Window::TakeFocus() const {
  const auto surface = Lock();
  QWidget* field = Screen::Get().focusWidget();
  // Takes the focus only from a field directly inside this window; one in another window keeps it.
  if (surface && field != nullptr && field->parentWidget() == &surface->Widget()) field->clearFocus();
}

void Window::Send(Message message) const { SendFromAnyThread(*this, std::move(message), &MessageQueue::Send); }

void Window::SendWithoutWaiting(Message message) const {
  SendFromAnyThread(*this, std::move(message), &MessageQueue::SendWithoutWaiting);
}

void Window::Post(Message message) const { MessageQueue::Get().Post(Delivery(*this, std::move(message))); }

void Window::SetTimer(int id, int periodMs) const {
  if (Exists()) StartTimer(*this, id, periodMs);
}

void Window::KillTimer(int id) const { StopTimer(*this, id); }

void Dispatch(std::span<const Route> table, const Window& window, const Message& message) {
  // The first route with the message's id wins. Without one, kClose destroys the window and other
  // messages are ignored.
  const auto route = std::ranges::find(table, message.id, &Route::id);
  if (route == table.end()) {
    if (message.id == kClose) window.Destroy();
    return;
  }
  std::visit(
      [&]<typename Handler>(Handler handler) {
        // The handler's parameters decide, at compile time, what it is given: nothing, the window,
        // the message or both.
        if constexpr (std::is_invocable_v<Handler>) {
          handler();
        } else if constexpr (std::is_invocable_v<Handler, Window>) {
          handler(window);
        } else if constexpr (std::is_invocable_v<Handler, const Message&>) {
          handler(message);
        } else {
          handler(window, message);
        }
      },
      route->handler);
}

}  // namespace kuv::platform

// Windows: rectangles of the screen that keep their pixels and answer messages.
//
// Send, SendWithoutWaiting and Post may be called from any thread; everything else belongs to the user-interface
// thread.
//
// What is drawn goes to the display when the message loop comes round: what the operator's keys and taps changed at
// the next refresh, and the rest, such as readings, within 50 ms, so that one present carries all that came in that
// time. Whatever the user-interface thread has drawn is on the display before it waits in a call of this layer (the
// clock's Wait, Sleep, a port's read), so that a notice drawn before a handshake or a delay is seen while it lasts.
// Work that holds the thread up without waiting, such as a long redraw, asks for the same with ShowDrawingNow.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <variant>

#include "platform/geometry.h"
#include "platform/message.h"
#include "platform/show_drawing.h"

namespace kuv::platform {

class Surface;
class Window;

using WindowProc = void (*)(Window window, const Message& message);

// False when the name is taken.
bool RegisterWindowClass(std::string_view name, Color background, WindowProc proc);

struct WindowOptions {
  std::string_view title = {};
  Rect place = {};  // in the parent's client area; empty for the whole screen less the task bar
  bool visible = false;
  bool border = false;  // one black pixel around the client area, inside `place`
};

// A handle. Every call on an empty one, or on one whose window has been destroyed, does nothing.
class Window {
 public:
  Window() = default;
  explicit Window(std::weak_ptr<Surface> surface) : surface_(std::move(surface)) {}

  // The new window gets kCreate and then kSize. Without a parent it lies on the screen, over all others.
  // The handle is empty when the class is unknown or the window destroyed itself meanwhile.
  static Window Create(std::string_view className, const Window& parent, const WindowOptions& options);

  bool Exists() const { return !surface_.expired(); }
  void Destroy() const;

  // Showing raises the window and has it and its children repainted. Hiding repaints what lay beneath.
  void Show() const;
  void Hide() const;

  Size ClientSize() const;
  void Move(const Rect& place) const;

  // Has the window erased and sent kPaint: when the message loop gets to it, or at once. Not its children.
  void Invalidate() const;
  void Repaint() const;

  // Keys go to the dialog in front or, when there is none, to the window in front that fills its parent,
  // unless the operator has tapped one of its edit fields. This takes them back from such a field.
  void TakeFocus() const;

  // Waits for the handler, or until the calling thread is stopped.
  void Send(Message message) const;
  // For a worker that needs nothing of what the handler does: its message is served in its turn among those sent,
  // and it goes on at once. What it sent and is still queued when its thread is stopped is dropped.
  void SendWithoutWaiting(Message message) const;
  void Post(Message message) const;

  // Setting a timer again restarts it. A killed timer sends no further tick.
  void SetTimer(int id, int periodMs) const;
  void KillTimer(int id) const;

  // For the platform layer.
  std::shared_ptr<Surface> Lock() const { return surface_.lock(); }

 private:
  std::weak_ptr<Surface> surface_;
};

// A row of a message table. A handler takes only what it needs.
struct Route {
  MessageId id = 0;
  std::variant<void (*)(), void (*)(Window), void (*)(const Message&), WindowProc> handler;
};

// Calls the first handler for the message, or does what a window does by default.
void Dispatch(std::span<const Route> table, const Window& window, const Message& message);

// On the user-interface thread, a loop that serves only what other threads send, until `done` holds or `timeoutMs`
// has passed: for a command that must first take in what a reader is about to hand over.
void ServeSendsUntil(const std::function<bool()>& done, int timeoutMs);

}  // namespace kuv::platform

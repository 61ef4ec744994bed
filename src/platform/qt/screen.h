// The host's one window, and the way of input into it.
//
// Keys and taps are queued as they come and delivered one by one from the message loop. So a key that is typed
// ahead reaches the dialog that the key before it opens, or the window that it returns to. A message box is the
// exception: it may come when nobody expects it, so a key or tap from before it was on the screen is no answer to
// it, and nor is a key that has been held since then; it drops those presses.
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace kuv::platform {

// Covers the screen while something modal is open, and takes all input. Qt owns the widgets inside it.
class Layer : public QWidget {
 public:
  Layer();

  // Serves messages until End, and returns its result.
  int Run();
  void End(int result);

  // A key that the layer does not take goes to its focused widget.
  virtual bool TakeKey(const QKeyEvent& key) = 0;
  virtual void AfterInput() {}

  // False for a press that is no answer to a layer that may come unexpected: one that was typed or tapped before
  // it was on the screen, or the repeat of a key that is held.
  bool TakesPress(std::uint64_t input, const QEvent& press) const;

 protected:
  bool HasEnded() const { return ended_; }
  bool focusNextPrevChild(bool next) override;

  // For a layer that may come unexpected: only the presses from when it is on the screen on are for it.
  void TakeOnlyLaterPresses() { onlyLaterPresses_ = true; }

 private:
  bool ended_ = false;
  int result_ = 0;
  bool onlyLaterPresses_ = false;
  std::uint64_t inputBefore_ = 0;  // the number of the last input that came before it was on the screen
};

// Makes a widget that its parent owns.
template <typename Widget, typename... Arguments>
Widget& Add(QWidget& parent, Arguments&&... arguments) {
  return *std::make_unique<Widget>(std::forward<Arguments>(arguments)..., &parent).release();
}

bool IsEnter(const QKeyEvent& key);

class Screen final : public QWidget {
 public:
  Screen();
  ~Screen() override;

  static Screen& Get();

  // True on the thread that made the screen, while it exists.
  static bool IsOwnThread();

  // The parent of the windows that have none. It lies beneath every layer.
  QWidget& Desktop() { return desktop_; }

  // The open layers, the topmost last.
  std::vector<Layer*>& Layers() { return layers_; }

  void Appear();
  void ComeForward();
  static void RequestShutdown();

  bool HasInput() const { return !input_.empty(); }
  void DeliverOneInput();

  // Puts what is drawn on the display and gathers the input that is still on its way from the host, and gives the
  // number of the last input so far. Input is numbered from 1 in the order that it came.
  std::uint64_t ShowAndGatherInput();

  // Qt paints what it has been asked to, ours and its controls' alike, only when its own loop comes round. This has
  // it paint and hand the pixels over at once.
  void PaintNow();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void DeliverKey(QKeyEvent& key);

  QWidget& desktop_;
  std::vector<Layer*> layers_;
  std::deque<std::unique_ptr<QEvent>> input_;
  std::uint64_t inputReceived_ = 0;
  std::uint64_t inputDelivered_ = 0;
  const QEvent* delivering_ = nullptr;
  bool exposed_ = false;
};

}  // namespace kuv::platform

// The host's one window, and the way of input into it.
//
// Keys and taps are queued as they come and delivered one by one from the message loop. So a key that is typed
// ahead reaches the dialog that the key before it opens, or the window that it returns to.
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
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

 protected:
  bool HasEnded() const { return ended_; }
  bool focusNextPrevChild(bool next) override;

 private:
  bool ended_ = false;
  int result_ = 0;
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

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void DeliverKey(QKeyEvent& key);

  QWidget& desktop_;
  std::vector<Layer*> layers_;
  std::deque<std::unique_ptr<QEvent>> input_;
  const QEvent* delivering_ = nullptr;
  bool exposed_ = false;
};

}  // namespace kuv::platform

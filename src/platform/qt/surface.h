// The inside of a Window: its pixels, and the widget that shows them.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/window.h"

namespace kuv::platform {

struct WindowClass {
  std::string name;
  Color background = kWhite;
  WindowProc proc = nullptr;
};

// The columns [left, right) of a row, which hold one colour alone.
struct PlainSpan {
  QRgb colour = 0;
  int left = 0;
  int right = 0;

  int Width() const { return right - left; }
  bool Covers(int from, int to) const { return left <= from && to <= right; }
  bool operator==(const PlainSpan&) const = default;
};

class Surface final : public std::enable_shared_from_this<Surface> {
 public:
  Surface(WindowClass windowClass, Surface* parent, bool border);
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface();

  // Every window that exists, parents before their children. This list owns them.
  static std::vector<std::shared_ptr<Surface>>& All();

  // The window that gets the keys; null when none is shown.
  static std::shared_ptr<Surface> Front();

  const std::string& Name() const { return class_.name; }
  QWidget& Widget() const { return *widget_; }
  // Made when first drawn on or shown: a window that stays hidden takes no memory for its pixels.
  QImage& Pixels();
  // Moves where the pixels begin by `columns` to the right in memory, so that each row shows what lay that many
  // columns further on. The last `columns` of each row then hold whatever was there: the caller fills them.
  void Slide(int columns);
  // The most that one slide may move.
  static constexpr int kLongestSlide = 64;
  QSize ClientSize() const { return clientSize_; }
  bool IsShown() const;

  void Deliver(const Message& message);
  void Place(const QRect& place);
  void Show();
  void Hide();
  void Destroy();

  void Invalidate() { invalid_ = true; }
  bool NeedsPaint() const { return invalid_ && IsShown(); }
  void Paint();

  // Notes pixels that the display has yet to get, and sends all such to it. `plain` tells that the area now holds
  // that colour alone.
  void Touch(const QRect& area, std::optional<QRgb> plain = std::nullopt);
  // The same, leaving what is known of the rows' plain parts to the caller, who notes what it drew.
  void Show(const QRect& area);
  // The part of a row that holds one colour alone, as far as drawing has told; and what a look at the pixels found.
  const PlainSpan& PlainPart(int y) const { return plainParts_[static_cast<std::size_t>(y)]; }
  // The same for the part that reaches the row's end: empty where the last column is not known to be plain.
  const PlainSpan& PlainTail(int y) const { return plainTails_[static_cast<std::size_t>(y)]; }
  void NotePlain(int y, const PlainSpan& part);
  void SetPlain(int y, const PlainSpan& part) { plainParts_[static_cast<std::size_t>(y)] = part; }
  void NoteDrawn(int y, int left, int right);
  bool IsTouched() const { return !touched_.empty(); }
  void Present();

 private:
  class View;

  bool LiesWithin(const Surface& ancestor) const;

  const WindowClass class_;
  Surface* parent_;
  const int border_;
  std::unique_ptr<QWidget> widget_;
  QSize clientSize_;
  QImage pixels_;   // a view of store_ once the window has slid
  QImage store_;    // rows wider than the window, along which it slides
  int column_ = 0;  // where pixels_ begins in store_
  std::vector<QRect> touched_;
  std::vector<PlainSpan> plainParts_;
  std::vector<PlainSpan> plainTails_;
  bool invalid_ = true;
  bool destroyed_ = false;
};

}  // namespace kuv::platform

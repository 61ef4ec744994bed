/*
 * Keeps each window's pixels in an image and passes what changed on to the display. Drawing goes
 * into Pixels() and is reported through Touch() or Show(area), which gather rectangles in client
 * coordinates until Present() offers them to PutSharedPixels(). What that leaves over goes to the
 * widget, whose paint event copies it from the same image. Beside the pixels, two spans a row
 * record which columns hold one colour; they must follow whatever is drawn. Place() starts all of
 * this afresh when the client size changes, and Destroy() takes the window out of All(), the list
 * that owns it.
 */
#include "platform/qt/surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/canvas.h"
#include "platform/qt/convert.h"
#include "platform/qt/screen.h"
#include "platform/qt/shared_pixels.h"

namespace kuv::platform {
namespace {

// A reading touches about a dozen fields. Beyond that, one rectangle around them all is cheaper to keep.
constexpr std::size_t kMostTouchedRects = 24;

// How far a window that scrolls sideways slides before its pixels go back to the start of its rows: the profile
// strip, at two columns a reading, moves them once in 64 readings.
constexpr int kSlideRoom = 2 * Surface::kLongestSlide;

// The returned image owns no memory: it points into `store`, which must outlive it. It keeps the
// store's row stride, so that each of its rows begins `column` pixels into the store's row.
QImage ViewOf(QImage& store, int column, QSize size) {
  return {store.bits() + column * sizeof(QRgb), size.width(), size.height(), store.bytesPerLine(), store.format()};
}

std::shared_ptr<Surface> SurfaceOf(const QObject* widget) {
  for (const auto& surface : Surface::All())
    if (&surface->Widget() == widget) return surface;
  return nullptr;
}

// Qt keeps a widget's children in stacking order, the topmost last.
std::shared_ptr<Surface> TopmostChild(const QWidget& parent, bool mustFillParent) {
  for (auto child = parent.children().rbegin(); child != parent.children().rend(); ++child) {
    std::shared_ptr<Surface> surface = SurfaceOf(*child);
    // Both rectangles are in the parent's coordinates.
    if (surface && surface->IsShown() && (!mustFillParent || surface->Widget().geometry().contains(parent.rect())))
      return surface;
  }
  return nullptr;
}

// What stays plain of `part` once [left, right) is drawn over: the wider side.
PlainSpan Without(const PlainSpan& part, int left, int right) {
  // With a part of [10, 100) and [40, 50) drawn, 30 columns stay before and 50 after, so [50, 100)
  // is kept. Where the two do not meet, one side comes out as the whole part and the other has no
  // positive width.
  const PlainSpan before = {part.colour, part.left, std::min(part.right, left)};
  const PlainSpan after = {part.colour, std::max(part.left, right), part.right};
  const PlainSpan& wider = before.Width() >= after.Width() ? before : after;
  return wider.Width() > 0 ? wider : PlainSpan{};
}

// What is plain once `drawn` is painted in its colour alone: both where they touch, or else the wider.
PlainSpan Joined(const PlainSpan& part, const PlainSpan& drawn) {
  if (drawn.Width() <= 0) return part;
  // Spans that merely touch count as one: [0, 10) and [10, 20) of a colour give [0, 20).
  if (part.Width() > 0 && part.colour == drawn.colour && part.left <= drawn.right && drawn.left <= part.right)
    return {part.colour, std::min(part.left, drawn.left), std::max(part.right, drawn.right)};
  const PlainSpan rest = Without(part, drawn.left, drawn.right);
  return rest.Width() > drawn.Width() ? rest : drawn;
}

// What stays of a row's plain tail once [left, right) is drawn over, in `plain` alone or in any colours.
PlainSpan TailAfter(const PlainSpan& tail, int left, int right, std::optional<QRgb> plain) {
  // This case must come first: drawing [80, 100) in the colour of a tail [60, 100) keeps all of
  // the tail, where the next case would cut it to [80, 100).
  if (plain && *plain == tail.colour && right >= tail.left) return {tail.colour, std::min(tail.left, left), tail.right};
  if (plain && right >= tail.right) return {*plain, left, tail.right};
  // Drawing over [70, 80) leaves [80, 100) of a tail [60, 100). Mixed colours up to the end leave
  // the empty [100, 100), whose right edge still marks the row's end for a later plain fill to
  // grow from.
  if (right > tail.left) return {tail.colour, std::min(right, tail.right), tail.right};
  return tail;
}

}  // namespace

// Paints from the surface's image whatever Qt asks for. Its widget is opaque to Qt, which
// therefore erases nothing beneath it, so paintEvent() has to cover the frame as well as the
// client area.
class Surface::View final : public QWidget {
 public:
  View(Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    setObjectName(ToQt(surface.Name()));
    setProperty("border", surface.border_);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // An explicit hide keeps Qt from showing this widget along with its parent; only
    // Surface::Show() does.
    hide();
  }

 private:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const QRect client = QRect({}, surface_.ClientSize()).translated(surface_.border_, surface_.border_);
    for (const QRect& frame : event->region() - client) painter.fillRect(frame, Qt::black);
    // The image has no border, so with a border of 1 the widget's pixel (1, 1) comes from the
    // image's (0, 0).
    for (const QRect& area : event->region() & client)
      painter.drawImage(area.topLeft(), surface_.Pixels(), area.translated(-client.topLeft()));
  }

  Surface& surface_;
};

// The View reads the name and the border while it is built, so class_ and border_ must stay
// declared ahead of widget_.
Surface::Surface(WindowClass windowClass, Surface* parent, bool border)
    : class_(std::move(windowClass)),
      parent_(parent),
      border_(border ? 1 : 0),
      widget_(std::make_unique<View>(*this, parent != nullptr ? &parent->Widget() : &Screen::Get().Desktop())) {}

Surface::~Surface() = default;

std::vector<std::shared_ptr<Surface>>& Surface::All() {
  static std::vector<std::shared_ptr<Surface>> surfaces;
  return surfaces;
}

// Starts at the topmost shown window of any size, then descends for as long as a shown child fills
// its parent whole. A smaller child leaves the keys with its parent.
std::shared_ptr<Surface> Surface::Front() {
  std::shared_ptr<Surface> front = TopmostChild(Screen::Get().Desktop(), false);
  while (front) {
    std::shared_ptr<Surface> cover = TopmostChild(front->Widget(), true);
    if (!cover) break;
    front = std::move(cover);
  }
  return front;
}

// Asks about visibility relative to the desktop widget, so a window counts as shown even while the
// desktop itself is not.
bool Surface::IsShown() const { return !destroyed_ && widget_->isVisibleTo(&Screen::Get().Desktop()); }

bool Surface::LiesWithin(const Surface& ancestor) const {
  return this == &ancestor || (parent_ != nullptr && parent_->LiesWithin(ancestor));
}

void Surface::Deliver(const Message& message) {
  const std::shared_ptr<Surface> self = shared_from_this();  // the handler may destroy the window
  if (!destroyed_) class_.proc(Window(self), message);
}

void Surface::Place(const QRect& place) {
  widget_->setGeometry(place);
  // A border takes a pixel on each side: 100 by 50 leaves 98 by 48. The client area never falls
  // below 1 by 1.
  const QSize client = (place.size() - QSize(2 * border_, 2 * border_)).expandedTo({1, 1});
  // A move without a change of size keeps the pixels and all that is known of them.
  if (client == clientSize_) return;
  clientSize_ = client;
  // pixels_ may point into store_, so it is dropped first.
  pixels_ = QImage();
  store_ = QImage();
  column_ = 0;
  // Each row starts as one span of background, which agrees with the fill that Pixels() gives a
  // new image.
  plainParts_.assign(static_cast<std::size_t>(client.height()), {ToQtRgb(class_.background), 0, client.width()});
  plainTails_ = plainParts_;
  touched_.clear();
  Invalidate();
}

QImage& Surface::Pixels() {
  if (pixels_.isNull() && !clientSize_.isEmpty()) {
    pixels_ = MakeSharedPixels(clientSize_);
    pixels_.fill(ToQtRgb(class_.background));
  }
  return pixels_;
}

// The first slide copies the pixels into rows that are kSlideRoom wider; later ones mostly just
// move the view. The plain spans and touched_ are left as they were.
void Surface::Slide(int columns) {
  const QSize size = Pixels().size();
  const auto rowBytes = static_cast<std::size_t>(size.width()) * sizeof(QRgb);
  if (store_.isNull()) {
    store_ = MakeSharedPixels({size.width() + kSlideRoom, size.height()});
    for (int y = 0; y < size.height(); ++y) std::memcpy(store_.scanLine(y), pixels_.constScanLine(y), rowBytes);
    column_ = 0;
  } else if (column_ + columns > kSlideRoom) {
    // At two columns a slide, the 64th brings column_ to 128, and the next would pass the room, so
    // the rows first go back to column 0. Source and target may overlap, hence memmove.
    for (int y = 0; y < size.height(); ++y)
      std::memmove(store_.scanLine(y), store_.constScanLine(y) + column_ * sizeof(QRgb), rowBytes);
    column_ = 0;
  }
  column_ += columns;
  pixels_ = ViewOf(store_, column_, size);
}

void Surface::Show() {
  widget_->raise();
  // A window already shown is only raised. One that was hidden needs painting together with all
  // that lies within it.
  if (!widget_->isHidden()) return;
  widget_->show();
  for (const auto& surface : All())
    if (surface->LiesWithin(*this)) surface->Invalidate();
}

void Surface::Hide() {
  if (widget_->isHidden()) return;
  widget_->hide();
  for (const auto& surface : All()) {
    // Stacking order is not looked at: any overlapping sibling is marked, even one that lay above.
    const bool beneath = surface->parent_ == parent_ && surface->widget_->geometry().intersects(widget_->geometry());
    if (beneath || surface.get() == parent_) surface->Invalidate();
  }
}

void Surface::Destroy() {
  if (destroyed_) return;
  Hide();
  // Deliver() drops messages once destroyed_ is set, so this one has to go first.
  Deliver({kDestroy});
  destroyed_ = true;
  // Walks a copy, because each child's Destroy() erases from the list.
  for (const auto& surface : std::vector(All()))
    if (surface->parent_ == this) surface->Destroy();
  // A handler further up the stack may keep this window alive after its parent has gone.
  widget_->setParent(nullptr);
  parent_ = nullptr;
  // Gives up the list's share, which may be the last, so nothing may use the members after this.
  std::erase(All(), shared_from_this());
}

void Surface::Paint() {
  // Cleared before the handler runs, so that an Invalidate() from within it brings another paint.
  invalid_ = false;
  Canvas(Window(shared_from_this())).Fill(FromQt(QRect({}, clientSize_)), {class_.background});
  Deliver({kPaint});
}

void Surface::Touch(const QRect& area, std::optional<QRgb> plain) {
  const int left = std::max(area.left(), 0);
  // QRect's right edge is inclusive, the spans' is not: columns 10 to 19 become [10, 20). `bottom`
  // stays inclusive.
  const int right = std::min(area.right() + 1, clientSize_.width());
  const int top = std::max(area.top(), 0);
  const int bottom = std::min(area.bottom(), clientSize_.height() - 1);
  // Neighbouring rows mostly stood alike, and then they stand alike again: a tall, narrow fill, such as the profile's
  // newest column, works each state out once.
  PlainSpan partBefore;
  PlainSpan tailBefore;
  PlainSpan partAfter;
  PlainSpan tailAfter;
  for (int y = top; y <= bottom; ++y) {
    const auto row = static_cast<std::size_t>(y);
    PlainSpan& part = plainParts_[row];
    PlainSpan& tail = plainTails_[row];
    // The states before drawing are kept as copies, since `part` and `tail` refer to the very
    // entries that are overwritten below.
    if (y == top || part != partBefore || tail != tailBefore) {
      partBefore = part;
      tailBefore = tail;
      partAfter = plain ? Joined(part, {*plain, left, right}) : Without(part, left, right);
      tailAfter = TailAfter(tail, left, right, plain);
    }
    part = partAfter;
    tail = tailAfter;
  }
  Show(area);
}

// Updates both spans but sends nothing; the area needs a Show(area) too. `y` must be a row of the
// client area, as it is not checked.
void Surface::NotePlain(int y, const PlainSpan& part) {
  PlainSpan& known = plainParts_[static_cast<std::size_t>(y)];
  known = Joined(known, part);
  PlainSpan& tail = plainTails_[static_cast<std::size_t>(y)];
  tail = TailAfter(tail, part.left, part.right, part.colour);
}

void Surface::NoteDrawn(int y, int left, int right) {
  PlainSpan& known = plainParts_[static_cast<std::size_t>(y)];
  known = Without(known, left, right);
  PlainSpan& tail = plainTails_[static_cast<std::size_t>(y)];
  tail = TailAfter(tail, left, right, std::nullopt);
}

void Surface::Show(const QRect& area) {
  if (area.isEmpty() || std::ranges::any_of(touched_, [&](const QRect& known) { return known.contains(area); })) return;
  touched_.push_back(area);
  if (touched_.size() <= kMostTouchedRects) return;
  // The 25th rectangle folds them all into one, which then swallows later areas that lie inside
  // it.
  QRect all;
  for (const QRect& known : touched_) all |= known;
  touched_ = {all};
}

void Surface::Present() {
  if (touched_.empty()) return;
  // touched_ is emptied as it is handed over. The border offset turns client coordinates into the
  // widget's, here and for the rest below.
  const QRegion leftToQt = PutSharedPixels(Pixels(), std::exchange(touched_, {}), *widget_, {border_, border_});
  if (!leftToQt.isEmpty()) widget_->update(leftToQt.translated(border_, border_));
}

}  // namespace kuv::platform

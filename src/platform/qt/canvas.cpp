// Fills, lines and copies go straight to the pixels: they must be exact, and there are thousands of them in a
// map. Text, ellipses and pictures are left to Qt.
#include "platform/canvas.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <optional>
#include <utility>

#include "platform/observer.h"
#include "platform/qt/convert.h"
#include "platform/qt/glyph_tiles.h"
#include "platform/qt/look.h"
#include "platform/qt/surface.h"

namespace kuv::platform {
namespace {

// Far outside any window, yet near enough for the product of two distances to fit 64 bits.
constexpr int kFar = 1 << 29;

constexpr double kNarrowestText = kNarrowestStretch / 100.0;

int Near(int coordinate) { return std::clamp(coordinate, -kFar, kFar); }

QRect Ordered(const Rect& area) {
  const auto [left, right] = std::minmax({Near(area.left), Near(area.right)});
  const auto [top, bottom] = std::minmax({Near(area.top), Near(area.bottom)});
  return ToQt(Rect{left, top, right, bottom});
}

// An image's pixels to write. QImage asks at every scanLine() whether they are shared with a copy; this asks once.
class PixelRows {
 public:
  explicit PixelRows(QImage& image) : bits_(image.bits()), stride_(image.bytesPerLine()) {}
  QRgb* At(int x, int y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_) + x; }

 private:
  uchar* bits_;
  qsizetype stride_;
};

// Returns the part of the area that lies in the image. The other rows are copies of the first, which the C library
// makes many times faster than a loop fills them.
QRect FillPixels(QImage& image, const QRect& area, Color color) {
  const QRect inside = area.isEmpty() ? QRect() : area & image.rect();
  if (inside.isEmpty()) return inside;
  const PixelRows pixels(image);
  const QRgb* first = pixels.At(inside.left(), inside.top());
  std::fill_n(pixels.At(inside.left(), inside.top()), inside.width(), ToQtRgb(color));
  for (int y = inside.top() + 1; y <= inside.bottom(); ++y)
    std::memcpy(pixels.At(inside.left(), y), first, inside.width() * sizeof(QRgb));
  return inside;
}

// Calls plot(along, across) for the pixels of a line that is longer along its first coordinate, as far as they
// lie between `first` and `last` there. Both directions give the same pixels.
template <typename Plot>
void TraceLine(Point from, Point to, int first, int last, Plot plot) {
  if (from.x > to.x) std::swap(from, to);
  const std::int64_t run = std::max<std::int64_t>(std::int64_t{to.x} - from.x, 1);
  const std::int64_t rise = std::int64_t{to.y} - from.y;
  for (int x = std::max(from.x, first); x <= std::min(to.x, last); ++x) {
    const std::int64_t climbed = (2 * std::abs(rise) * (x - from.x) + run) / (2 * run);
    plot(x, static_cast<int>(from.y + (rise < 0 ? -climbed : climbed)));
  }
}

std::string_view WithoutTrailingBlanks(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

// Where and how a text is drawn. Over one plain colour, the same placing always gives the same pixels.
struct TextPlacing {
  QRect clip;
  int baseline = 0;
  double squeeze = 1;
  std::string text;
  QFont font;

  bool operator==(const TextPlacing&) const = default;
};

struct KeptText {
  TextPlacing placing;
  QRgb ground = 0;
  QImage pixels;  // of the part of the clip inside the window
};

// The status panel writes most of its fields again at every reading, each over its plain background, and most say
// what they said before. Drawing a text costs many times what pasting it does, so the latest are kept.
constexpr std::size_t kKeptTexts = 32;
std::list<KeptText> gKeptTexts;  // the most recently used first

const QRgb* RowAt(const QImage& image, int x, int y) {
  return reinterpret_cast<const QRgb*>(image.constScanLine(y)) + x;
}

// The first row is looked at pixel by pixel, and the others are compared with it as a whole.
std::optional<QRgb> PlainColour(const QImage& image, const QRect& area) {
  const QRgb* first = RowAt(image, area.left(), area.top());
  const std::size_t bytes = area.width() * sizeof(QRgb);
  if (!std::all_of(first, first + area.width(), [first](QRgb pixel) { return pixel == *first; })) return std::nullopt;
  for (int y = area.top() + 1; y <= area.bottom(); ++y)
    if (std::memcmp(RowAt(image, area.left(), y), first, bytes) != 0) return std::nullopt;
  return *first;
}

void PaintText(QImage& image, const TextPlacing& placing) {
  QPainter painter(&image);
  painter.setClipRect(placing.clip);
  painter.setFont(placing.font);
  painter.setPen(Qt::black);
  painter.translate(placing.clip.left(), placing.baseline);
  if (placing.squeeze < 1) painter.scale(placing.squeeze, 1);
  painter.drawText(0, 0, ToQt(WithoutTrailingBlanks(placing.text)));
}

// The fields that change with every reading hold numbers alone.
bool IsNumber(std::string_view text) { return text.find_first_not_of("0123456789.,+- :") == std::string_view::npos; }

void DrawText(Surface& surface, const QRect& clip, int baseline, double squeeze, std::string_view text,
              const Typeface& face) {
  QImage& image = surface.Pixels();
  const QRect inside = clip & image.rect();
  const std::optional<QRgb> ground = inside.isEmpty() ? std::nullopt : PlainColour(image, inside);
  const bool number = IsNumber(text);
  if (!ground || !number || squeeze != 1 ||
      !PasteNumber(image, clip, baseline, WithoutTrailingBlanks(text), face, *ground)) {
    const TextPlacing placing = {clip, baseline, squeeze, std::string(text), number ? face.numbers : face.font};
    const auto kept = std::ranges::find_if(
        gKeptTexts, [&](const KeptText& each) { return ground && each.ground == *ground && each.placing == placing; });
    if (kept != gKeptTexts.end()) {
      gKeptTexts.splice(gKeptTexts.begin(), gKeptTexts, kept);
      const PixelRows pixels(image);
      for (int y = 0; y < inside.height(); ++y)
        std::copy_n(RowAt(kept->pixels, 0, y), inside.width(), pixels.At(inside.left(), inside.top() + y));
    } else {
      PaintText(image, placing);
      if (ground) {
        gKeptTexts.push_front({placing, *ground, image.copy(inside)});
        if (gKeptTexts.size() > kKeptTexts) gKeptTexts.pop_back();
      }
    }
  }
  surface.Touch(inside);
  CurrentObserver().OnText(surface.Name(), FromQt(clip), text);
}

// Measuring a text costs as much as drawing it. Kerning only ever narrows the texts of these fonts, so a text that
// fits with its characters' advances added up needs no squeeze; a pixel is left for the rounding.
bool SurelyFits(std::string_view text, int room, const Typeface& face) {
  double width = 1;
  for (const char character : text) {
    const auto code = static_cast<unsigned char>(character);
    if (code >= face.asciiAdvances.size()) return false;
    width += face.asciiAdvances[code];
  }
  return width <= room;
}

// Where the text stands in a field of this height: low enough for a descender where the field has room for one, and
// never higher than the capitals are tall.
int BaselineIn(const Typeface& face, int height) {
  return std::max(std::min(face.metrics.ascent(), height - face.inkDescent), face.capHeight);
}

double SqueezeToFit(std::string_view text, int room, const Typeface& face) {
  const std::string_view shown = WithoutTrailingBlanks(text);
  if (SurelyFits(shown, room, face)) return 1;
  const int width = std::max(face.metrics.horizontalAdvance(ToQt(shown)), 1);
  return std::max(static_cast<double>(room) / width, kNarrowestText);
}

// Where two rows of `count` pixels differ, to a chunk: from the first column to past the last; empty where they are
// alike.
std::pair<int, int> DifferingPart(const QRgb* one, const QRgb* other, int count) {
  constexpr int kChunk = 32;
  const auto alike = [&](int from, int to) {
    return std::memcmp(one + from, other + from, static_cast<std::size_t>(to - from) * sizeof(QRgb)) == 0;
  };
  int first = 0;
  while (first < count && alike(first, std::min(first + kChunk, count))) first += kChunk;
  if (first >= count) return {count, count};
  int end = count;
  while (end - kChunk > first && alike(end - kChunk, end)) end -= kChunk;
  return {first, end};
}

// The rows that a sideways copy changed, which go to the display in bands: a few unchanged rows between two bands
// cost less there than a band of their own.
class ChangedBands {
 public:
  explicit ChangedBands(Surface& surface) : surface_(surface) {}

  // Rows come in from the top down.
  void Add(int y, int left, int right) {
    if (top_ >= 0 && y - bottom_ > kRowsOfABand) Show();
    if (top_ < 0) {
      top_ = y;
      left_ = left;
      right_ = right;
    }
    bottom_ = y;
    left_ = std::min(left_, left);
    right_ = std::max(right_, right);
  }

  void Show() {
    if (top_ >= 0) surface_.Show(QRect(left_, top_, right_ - left_, bottom_ - top_ + 1));
    top_ = -1;
  }

 private:
  static constexpr int kRowsOfABand = 8;

  Surface& surface_;
  int top_ = -1;  // none yet
  int bottom_ = -1;
  int left_ = 0;
  int right_ = 0;
};

// What is plain of a row once its columns [-shift, end) are moved to [0, end + shift) and the rest is kept.
PlainSpan PlainAfterShift(const PlainSpan& part, int end, int shift) {
  const int moved = end + shift;
  const PlainSpan came = {part.colour, std::max(part.left + shift, 0), std::min(part.right + shift, moved)};
  const PlainSpan kept = {part.colour, std::max(part.left, moved), part.right};
  if (came.Width() > 0 && kept.Width() > 0 && came.right == kept.left) return {part.colour, came.left, kept.right};
  const PlainSpan& wider = came.Width() >= kept.Width() ? came : kept;
  return wider.Width() > 0 ? wider : PlainSpan{};
}

// A copy of all rows leftwards to the first column, as the profile strip scrolls: the window slides along its rows in
// memory instead, so that the pixels that move stay where they are, and only what lies to the right of the copy is
// put back in its place. Where that part of a row is one colour to the row's end, only the columns that the slide
// uncovered are filled; the labels of a scale are moved back. A plain tail stays as it was.
void SlideAlongRows(Surface& surface, const QRect& to, int shift) {
  const int columns = -shift;
  const int end = to.right() + 1 - shift;  // of what is copied
  const int width = surface.ClientSize().width();
  surface.Slide(columns);
  const PixelRows pixels(surface.Pixels());
  ChangedBands changed(surface);
  for (int y = 0; y < surface.ClientSize().height(); ++y) {
    const PlainSpan part = surface.PlainPart(y);
    const PlainSpan& tail = surface.PlainTail(y);
    QRgb* const row = pixels.At(0, y);
    // Each column now shows the one `columns` to its right; those from end - columns on are put back.
    if (tail.left <= end - columns) {
      std::fill(row + width - columns, row + width, tail.colour);
    } else {
      std::memmove(row + end - columns, row + end - 2 * columns,
                   static_cast<std::size_t>(width - end + columns) * sizeof(QRgb));
    }
    if (!part.Covers(0, end)) changed.Add(y, 0, end + shift);
    surface.SetPlain(y, PlainAfterShift(part, end, shift));
  }
  changed.Show();
}

// Moves the pixels that end up in `to` by `shift` along their rows. A row that the shift leaves as it was, such as a
// blank one or a grid line, need not go to the display, and one of a single colour where the shift reads and writes
// need not even be looked at. Of a row that changes, only the part from its first change to its last is moved.
void ShiftAlongRows(Surface& surface, const QRect& to, int shift) {
  const PixelRows pixels(surface.Pixels());
  // The columns [spanLeft, spanRight) that the copy reads or writes, and the bytes that compare each pixel of them
  // with the next.
  const int spanLeft = std::min(to.left(), to.left() - shift);
  const int spanRight = std::max(to.right(), to.right() - shift) + 1;
  const auto neighbourBytes = static_cast<std::size_t>(spanRight - spanLeft - 1) * sizeof(QRgb);
  ChangedBands changed(surface);
  for (int y = to.top(); y <= to.bottom(); ++y) {
    if (surface.PlainPart(y).Covers(spanLeft, spanRight)) continue;
    QRgb* into = pixels.At(to.left(), y);
    const QRgb* out = pixels.At(to.left() - shift, y);
    // Where the row already holds what the shift would put there, it is left alone.
    const auto [from, till] = DifferingPart(into, out, to.width());
    if (from == till) {
      const QRgb* span = pixels.At(spanLeft, y);
      if (std::memcmp(span, span + 1, neighbourBytes) == 0) surface.NotePlain(y, {*span, spanLeft, spanRight});
      continue;
    }
    std::memmove(into + from, out + from, static_cast<std::size_t>(till - from) * sizeof(QRgb));
    surface.NoteDrawn(y, to.left() + from, to.left() + till);
    changed.Add(y, to.left() + from, to.left() + till);
  }
  changed.Show();
}

}  // namespace

int TextWidth(std::string_view text, const Font& font) {
  return TypefaceOf(font).metrics.horizontalAdvance(ToQt(text));
}

int NarrowestWidth(std::string_view text, const Font& font) {
  return static_cast<int>(std::ceil(TextWidth(WithoutTrailingBlanks(text), font) * kNarrowestText));
}

int CapHeight(const Font& font) { return TypefaceOf(font).capHeight; }

int DigitRowHeight(const Font& font) {
  const Typeface& face = TypefaceOf(font);
  const InkSpan digits = InkOf(face.font, face.metrics, QStringLiteral("0123456789"));
  constexpr int kBlankRowBeneath = 1;
  int height = face.capHeight;
  while (height < face.metrics.height() && (BaselineIn(face, height) < digits.above ||
                                            BaselineIn(face, height) + digits.below + kBlankRowBeneath > height))
    ++height;
  return height;
}

void Canvas::Fill(const Rect& area, const Brush& brush) const {
  if (!surface_) return;
  const QRect filled = FillPixels(surface_->Pixels(), Ordered(area), brush.color);
  surface_->Touch(filled, ToQtRgb(brush.color));
  CurrentObserver().OnFill(surface_->Name(), FromQt(filled), brush.color);
}

void Canvas::Rectangle(const Rect& area, const Pen& outline, const Brush& inside) const {
  if (!surface_) return;
  const QRect whole = Ordered(area);
  const int edge = outline.width;
  surface_->Touch(FillPixels(surface_->Pixels(), whole, outline.color));
  if (inside.color != outline.color)
    FillPixels(surface_->Pixels(), whole.adjusted(edge, edge, -edge, -edge), inside.color);
}

void Canvas::Ellipse(const Rect& bounds, const Pen& outline, const Brush& inside) const {
  const QRect whole = Ordered(bounds);
  if (!surface_ || whole.isEmpty() || !whole.intersects(surface_->Pixels().rect())) return;
  QPainter painter(&surface_->Pixels());
  painter.setPen(QColor(ToQtRgb(outline.color)));
  painter.setBrush(QColor(ToQtRgb(inside.color)));
  painter.drawEllipse(whole.adjusted(0, 0, -1, -1));
  surface_->Touch(whole & surface_->Pixels().rect());
}

void Canvas::Line(Point from, Point to, const Pen& pen) const {
  if (!surface_) return;
  from = {Near(from.x), Near(from.y)};
  to = {Near(to.x), Near(to.y)};
  QImage& image = surface_->Pixels();
  const int width = std::max(pen.width, 1);
  QRect drawn;
  const auto stamp = [&](int x, int y) {
    if (Point{x, y} != to || from == to)
      drawn |= FillPixels(image, {x - width / 2, y - width / 2, width, width}, pen.color);
  };
  if (std::abs(to.x - from.x) >= std::abs(to.y - from.y)) {
    TraceLine(from, to, -width, image.width() + width, stamp);
  } else {
    TraceLine({from.y, from.x}, {to.y, to.x}, -width, image.height() + width, [&](int y, int x) { stamp(x, y); });
  }
  surface_->Touch(drawn);
}

void Canvas::Polyline(std::span<const Point> points, const Pen& pen) const {
  for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], pen);
}

void Canvas::SetPixel(Point at, Color color) const { Line(at, at, {color}); }

Color Canvas::Pixel(Point at) const {
  if (!surface_ || !surface_->Pixels().valid(at.x, at.y)) return kBlack;
  return SwapRedAndBlue(surface_->Pixels().pixel(at.x, at.y));
}

void Canvas::Text(Point at, std::string_view text, const Font& font) const {
  if (!surface_) return;
  const Typeface& face = TypefaceOf(font);
  const QRect cell(Near(at.x), Near(at.y), TextWidth(text, font) + 1, face.metrics.height());
  DrawText(*surface_, cell, cell.top() + face.metrics.ascent(), 1, text, face);
}

void Canvas::TextIn(const Rect& field, std::string_view text, const Font& font) const {
  const QRect clip = Ordered(field);
  if (!surface_ || clip.isEmpty()) return;
  const Typeface& face = TypefaceOf(font);
  DrawText(*surface_, clip, clip.top() + BaselineIn(face, clip.height()), SqueezeToFit(text, clip.width(), face), text,
           face);
}

void Canvas::NameIn(const Rect& field, std::string_view name, const Font& font) const {
  const int room = Ordered(field).width();
  const auto fits = [&](const QString& shown) { return NarrowestWidth(shown.toStdString(), font) <= room; };
  TextIn(field, EndThatFits(ToQt(WithoutTrailingBlanks(name)), fits).toStdString(), font);
}

void Canvas::Picture(const Rect& area, std::string_view svg) const {
  if (!surface_ || svg.empty()) return;
  QSvgRenderer picture(QByteArray(svg.data(), std::ssize(svg)));
  const QRect place = Ordered(area);
  QPainter painter(&surface_->Pixels());
  picture.render(&painter, QRect(place.topLeft(), picture.defaultSize().scaled(place.size(), Qt::KeepAspectRatio)));
  surface_->Touch(place & surface_->Pixels().rect());
}

void Canvas::Copy(const Rect& source, Point destination) const {
  if (!surface_) return;
  QImage& image = surface_->Pixels();
  const QRect from = Ordered(source);
  const QPoint shift = QPoint(Near(destination.x), Near(destination.y)) - from.topLeft();
  if (from.isEmpty() || !from.intersects(image.rect())) return;
  const QRect to = (from & image.rect()).translated(shift) & image.rect();
  if (shift.y() == 0 && shift.x() < 0 && shift.x() >= -Surface::kLongestSlide && to.left() == 0 &&
      to.width() >= -shift.x() && to.height() == image.height()) {
    SlideAlongRows(*surface_, to, shift.x());
    return;
  }
  if (shift.y() == 0) {
    ShiftAlongRows(*surface_, to, shift.x());
    return;
  }
  const PixelRows pixels(image);
  for (int row = 0; row < to.height(); ++row) {
    const int y = shift.y() > 0 ? to.bottom() - row : to.top() + row;
    std::memmove(pixels.At(to.left(), y), pixels.At(to.left() - shift.x(), y - shift.y()),
                 static_cast<std::size_t>(to.width()) * sizeof(QRgb));
  }
  surface_->Touch(to);
}

Bitmap Canvas::Grab(const Rect& area) const {
  const QRect wanted = Ordered(area);
  if (!surface_ || wanted.isEmpty()) return {};
  const QImage copy = surface_->Pixels().copy(wanted);
  const auto* pixels = reinterpret_cast<const QRgb*>(copy.constBits());
  return {{copy.width(), copy.height()}, {pixels, pixels + std::ptrdiff_t{copy.width()} * copy.height()}};
}

void Canvas::Paste(const Bitmap& bitmap, Point at) const {
  if (!surface_ || bitmap.pixels.empty()) return;
  QImage& image = surface_->Pixels();
  const QRect place(Near(at.x), Near(at.y), bitmap.size.width, bitmap.size.height);
  const QRect to = place & image.rect();
  const PixelRows pixels(image);
  for (int y = to.top(); y <= to.bottom(); ++y) {
    const std::ptrdiff_t offset = std::ptrdiff_t{y - place.top()} * place.width() + to.left() - place.left();
    std::copy_n(bitmap.pixels.begin() + offset, to.width(), pixels.At(to.left(), y));
  }
  surface_->Touch(to);
}

}  // namespace kuv::platform

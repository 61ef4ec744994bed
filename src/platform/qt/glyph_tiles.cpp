#include "platform/qt/glyph_tiles.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kuv::platform {
namespace {

// Qt places a glyph to a 64th of a pixel.
constexpr int kFractions = 64;
// Past this, a face forgets its glyphs and draws them again. A face needs a few hundred at most: a score of
// characters over a few colours, at the fractions where its advances put them.
constexpr std::size_t kMostGlyphs = 2048;

std::uint64_t KeyOf(char character, int fraction, QRgb ground) {
  return std::uint64_t{ground} << 16 | static_cast<std::uint64_t>(fraction) << 8 |
         static_cast<unsigned char>(character);
}

QRect InkIn(const QImage& image, QRgb ground) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (row[x] != ground) ink |= QRect(x, y, 1, 1);
  }
  return ink;
}

void FillWithGround(QImage& image, const QRect& room, QRgb ground) {
  for (int y = room.top(); y <= room.bottom(); ++y)
    std::fill_n(reinterpret_cast<QRgb*>(image.bits() + y * image.bytesPerLine()) + room.left(), room.width(), ground);
}

const GlyphTile& TileOf(const Typeface& face, char character, int fraction, QRgb ground) {
  if (face.glyphs.size() >= kMostGlyphs) face.glyphs.clear();
  const auto [tile, isNew] = face.glyphs.try_emplace(KeyOf(character, fraction, ground));
  if (!isNew) return tile->second;
  // Room for ink that reaches beyond the glyph's advance or the font's height.
  const int margin = face.metrics.height();
  const QPoint origin(margin, margin + face.metrics.ascent());
  QImage image(3 * margin, 3 * margin, QImage::Format_RGB32);
  image.fill(ground);
  {
    QPainter painter(&image);
    painter.setFont(face.numbers);
    painter.setPen(Qt::black);
    painter.translate(origin);
    painter.drawText(QPointF(static_cast<double>(fraction) / kFractions, 0), QString(QChar(character)));
  }
  const QRect ink = InkIn(image, ground);
  tile->second = {ink.topLeft() - origin, image.copy(ink)};
  return tile->second;
}

// Copies the ink's pixels that differ from the ground onto the image, which holds nothing but the ground and the
// glyphs before. False where a pixel has ink already. Clear of the glyphs before, the ink's rows are copied whole.
bool PasteInk(const QImage& ink, const QRect& place, const QRect& room, QRgb ground, bool clear, uchar* rows,
              qsizetype stride) {
  const QRect shown = place & room;
  for (int y = shown.top(); y <= shown.bottom(); ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(ink.constScanLine(y - place.top())) - place.left();
    QRgb* to = reinterpret_cast<QRgb*>(rows + y * stride);
    if (clear) {
      std::copy_n(from + shown.left(), shown.width(), to + shown.left());
      continue;
    }
    for (int x = shown.left(); x <= shown.right(); ++x) {
      if (from[x] == ground) continue;
      if (to[x] != ground) return false;
      to[x] = from[x];
    }
  }
  return true;
}

}  // namespace

bool PasteNumber(QImage& image, const QRect& clip, int baseline, std::string_view text, const Typeface& face,
                 QRgb ground) {
  const QRect room = clip & image.rect();
  uchar* const rows = image.bits();
  double pen = 0;
  int inkEnds = std::numeric_limits<int>::min();  // right of every glyph pasted so far
  for (const char character : text) {
    const auto code = static_cast<unsigned char>(character);
    const double whole = std::floor(pen);
    const int fraction = static_cast<int>(std::lround((pen - whole) * kFractions));
    const GlyphTile* tile =
        code < face.asciiAdvances.size() ? &TileOf(face, character, fraction % kFractions, ground) : nullptr;
    const QPoint origin(clip.left() + static_cast<int>(whole) + fraction / kFractions, baseline);
    const QRect place = tile != nullptr ? QRect(origin + tile->offset, tile->ink.size()) : QRect();
    if (tile == nullptr ||
        !PasteInk(tile->ink, place, room, ground, place.left() >= inkEnds, rows, image.bytesPerLine())) {
      FillWithGround(image, room, ground);
      return false;
    }
    if (!place.isEmpty()) inkEnds = std::max(inkEnds, place.left() + place.width());
    pen += face.asciiAdvances[code];
  }
  return true;
}

}  // namespace kuv::platform

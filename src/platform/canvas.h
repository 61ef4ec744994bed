// Drawing on a window, inside or outside of painting. What is drawn stays until something covers it.
//
// Lines are never antialiased. Coordinates may lie anywhere: what falls outside the window costs nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/window.h"

namespace kuv::platform {

// Pixels taken from a window, row by row.
struct Bitmap {
  Size size;
  std::vector<std::uint32_t> pixels;
  friend bool operator==(const Bitmap&, const Bitmap&) = default;
};

// The font of controls, and of text for which nobody chooses another: on the device's screen, or on another.
Font DefaultFont();
Font DefaultFont(Size screen);

// Texts are UTF-8.
int TextWidth(std::string_view text, const Font& font);

// The least width of a field in which a text is drawn whole: a little too large, it is narrowed so far and no further.
int NarrowestWidth(std::string_view text, const Font& font);

// How far digits and capitals reach above the line that they stand on.
int CapHeight(const Font& font);

// The least height of a field in which a field text of digits is drawn whole and with a blank pixel row beneath, so
// that fields of this height stacked one under another never make their digits touch.
int DigitRowHeight(const Font& font);

class Canvas {
 public:
  explicit Canvas(const Window& window) : surface_(window.Lock()) {}

  // Rectangles take their corners in either order.
  void Fill(const Rect& area, const Brush& brush) const;
  void Rectangle(const Rect& area, const Pen& outline, const Brush& inside) const;
  void Ellipse(const Rect& bounds, const Pen& outline, const Brush& inside) const;

  // A line omits its last pixel, but one of zero length is a dot.
  void Line(Point from, Point to, const Pen& pen) const;
  void Polyline(std::span<const Point> points, const Pen& pen) const;

  void SetPixel(Point at, Color color) const;
  Color Pixel(Point at) const;

  // Black, over whatever is there. `at` is the top left corner of the first character's cell.
  void Text(Point at, std::string_view text, const Font& font) const;

  // The same at the field's top left corner, and never outside the field. Half a digit misstates a value, so
  // a text that is a little too large is moved up or narrowed before it is cut.
  void TextIn(const Rect& field, std::string_view text, const Font& font) const;

  // The same for a name, which differs from others at its end: where even narrowed it does not fit, it keeps as much
  // of its end as fits after an ellipsis.
  void NameIn(const Rect& field, std::string_view name, const Font& font) const;

  // Renders an SVG document as large as fits the area.
  void Picture(const Rect& area, std::string_view svg) const;

  // Source and destination may overlap.
  void Copy(const Rect& source, Point destination) const;

  Bitmap Grab(const Rect& area) const;
  void Paste(const Bitmap& bitmap, Point at) const;

 private:
  std::shared_ptr<Surface> surface_;
};

}  // namespace kuv::platform

// The plain values that every drawing call takes. Coordinates are pixels, x to the right and y down.
#pragma once

#include <cstdint>

namespace kuv::platform {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// The right and bottom edges lie outside the rectangle.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

constexpr Rect RectAt(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

// 0x00BBGGRR, as the configuration file stores it.
using Color = std::uint32_t;

constexpr Color Rgb(unsigned red, unsigned green, unsigned blue) { return red | green << 8 | blue << 16; }

// Without whatever lies above blue, which no colour has.
constexpr Color ComponentsOf(Color color) { return color & 0xFFFFFFU; }

inline constexpr Color kBlack = Rgb(0, 0, 0);
inline constexpr Color kWhite = Rgb(255, 255, 255);
inline constexpr Color kLightGrey = Rgb(192, 192, 192);

struct Pen {
  Color color = kBlack;
  int width = 1;
};

struct Brush {
  Color color = kWhite;
};

struct Font {
  int height = 0;  // of the character cell, ascent plus descent
  bool bold = false;
};

}  // namespace kuv::platform

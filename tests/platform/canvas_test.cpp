#include <climits>
#include <random>

#include "platform/observer.h"
#include "support/fixtures.h"
#include "support/rig.h"

namespace kuv::platform {
namespace {

using testing::ElementsAre;

class Drawing : public ScreenTest {
 protected:
  Drawing() {
    RegisterWindowClass("Paper", kWhite, [](Window, const Message&) {});
    window = Window::Create("Paper", {}, {.place = {0, 0, 5, 3}, .visible = true});
  }

  // '#' for every pixel that is not white. The window is wiped afterwards.
  std::vector<std::string> TakeRows() const {
    std::vector<std::string> rows(3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) rows[y] += Canvas(window).Pixel({x, y}) == kWhite ? '.' : '#';
    window.Repaint();
    return rows;
  }

  Window window;
};

TEST_F(Drawing, ALineOmitsItsLastPixelButOneOfZeroLengthIsADot) {
  const Canvas canvas(window);
  canvas.Line({0, 0}, {3, 0}, {});
  canvas.Line({4, 1}, {1, 1}, {});
  canvas.Line({2, 2}, {2, 2}, {});
  EXPECT_THAT(TakeRows(), ElementsAre("###..", "..###", "..#.."));
}

TEST_F(Drawing, ARectangleExcludesItsFarEdgesWhicheverCornerComesFirst) {
  Canvas(window).Rectangle({4, 3, 1, 0}, {}, {kWhite});
  EXPECT_THAT(TakeRows(), ElementsAre(".###.", ".#.#.", ".###."));
  Canvas(window).Rectangle({1, 1, 4, 1}, {}, {kBlack});
  EXPECT_THAT(TakeRows(), ElementsAre(".....", ".....", "....."));
}

TEST_F(Drawing, FarOffCoordinatesAreClipped) {
  const Canvas canvas(window);
  canvas.Line({1, INT_MIN}, {1, INT_MAX}, {});
  canvas.Line({INT_MIN, INT_MAX}, {INT_MAX, INT_MAX}, {kBlack, 5});
  canvas.Fill({4, INT_MAX, INT_MAX, INT_MIN}, {kBlack});
  canvas.Paste(canvas.Grab({0, 0, 2, 2}), {INT_MAX, INT_MIN});
  EXPECT_THAT(TakeRows(), ElementsAre(".#..#", ".#..#", ".#..#"));
}

TEST_F(Drawing, OverlappingCopiesDoNotSmear) {
  const Canvas canvas(window);
  canvas.SetPixel({0, 0}, kBlack);
  canvas.Copy({0, 0, 5, 3}, {1, 1});
  EXPECT_THAT(TakeRows(), ElementsAre("#....", ".#...", "....."));
  canvas.SetPixel({4, 2}, kBlack);
  canvas.Copy({1, 1, 9, 9}, {0, 0});
  EXPECT_THAT(TakeRows(), ElementsAre(".....", "...#.", "....#"));
}

// A sideways copy skips the rows, or the parts of them, that drawing has left in one colour, and a copy of all rows
// to the first column slides the window along its rows, as the profile strip scrolls: whatever was drawn between two
// copies, each copy moves what a plain copy would.
TEST_F(Drawing, ASidewaysCopyMovesWhatAPlainCopyWould) {
  constexpr int kWidth = 80;  // rows that the copy looks at in more than one piece
  constexpr int kHeight = 12;
  const Window paper = Window::Create("Paper", {}, {.place = {0, 0, kWidth, kHeight}, .visible = true});
  const Canvas canvas(paper);
  std::mt19937 random(7);
  const auto below = [&random](int most) { return std::uniform_int_distribution(0, most - 1)(random); };
  const Color colours[] = {kWhite, kBlack, Rgb(128, 128, 128)};
  for (int step = 0; step < 2000; ++step) {
    const int x = below(kWidth);
    const int y = below(kHeight);
    const int kind = below(5);
    switch (kind) {
      case 0: canvas.Fill({x, y, x + below(kWidth), y + below(3) + 1}, {colours[below(3)]}); break;
      case 1: canvas.Fill({0, y, kWidth, y + 1}, {colours[below(3)]}); break;
      case 2: canvas.SetPixel({x, y}, colours[below(3)]); break;
      default: {
        const int width = below(kWidth - 4) + 4;
        const int shift = kind == 3 ? below(7) - 3 : -1 - below(3);
        const int left = kind == 3 ? x : -shift;
        const Rect from = {left, 0, std::min(left + width, kWidth), kHeight};
        const Bitmap before = canvas.Grab({0, 0, kWidth, kHeight});
        Bitmap expected = before;
        for (int row = 0; row < kHeight; ++row)
          for (int column = from.left; column < from.right; ++column)
            if (const int to = column + shift; to >= 0 && to < kWidth)
              expected.pixels[row * kWidth + to] = before.pixels[row * kWidth + column];
        canvas.Copy(from, {from.left + shift, 0});
        ASSERT_EQ(canvas.Grab({0, 0, kWidth, kHeight}), expected) << "at step " << step;
      }
    }
  }
}

TEST_F(Drawing, RepaintingAParentLeavesItsChildrenAlone) {
  const Window child = Window::Create("Paper", window, {.place = {0, 0, 2, 2}, .visible = true});
  child.Repaint();
  Canvas(child).SetPixel({1, 1}, Rgb(1, 2, 3));
  window.Repaint();
  EXPECT_EQ(Canvas(child).Pixel({1, 1}), Rgb(1, 2, 3));
}

// A text is squeezed only when it does not fit, which is decided without measuring it where that can be.
TEST_F(Drawing, AFieldTextKeepsItsOwnWidthWhereItFitsAndIsSqueezedWhereItDoesNot) {
  for (const Font& font : {Font{.height = 26, .bold = true}, Font{.height = 24, .bold = false}}) {
    for (const std::string_view text : {"12345.67", "Mode:V", "AVAWAY Te.", "Speed: 1.19 m/s"}) {
      const int width = TextWidth(text, font);
      const Rect whole = {0, 0, 2 * width, 40};
      const Window paper = Window::Create("Paper", {}, {.place = whole, .visible = true});
      const Canvas canvas(paper);
      const auto drawn = [&](int room, bool inField) {
        paper.Repaint();
        if (inField) {
          canvas.TextIn({0, 0, room, 40}, text, font);
        } else {
          canvas.Text({0, 0}, text, font);
          canvas.Fill({room, 0, 2 * width, 40}, {kWhite});
        }
        return canvas.Grab(whole);
      };
      EXPECT_EQ(drawn(width + 1, true), drawn(width + 1, false)) << text;
      EXPECT_NE(drawn(width * 3 / 4, true), drawn(width * 3 / 4, false)) << text << " is cut off, not squeezed";
    }
  }
}

class TextsSeen final : public Observer {
 public:
  void OnText(std::string_view /*window*/, const Rect& /*ink*/, std::string_view text) override { last = text; }
  std::string last;
};

// Two lines of a survey may differ only at their ends.
TEST_F(Drawing, ANameTooLongForItsFieldKeepsItsEndAfterAnEllipsis) {
  static TextsSeen seen;
  static Observer nobody;
  SetObserver(seen);
  for (const Font& font : {Font{.height = 26, .bold = true}, Font{.height = 12, .bold = true}}) {
    const std::string line = "WWWWWWWWWWWWWWWWWWWWW2";
    const int room = TextWidth(line, font) / 3;
    const Window paper = Window::Create("Paper", {}, {.place = {0, 0, 2 * room, 40}, .visible = true});
    const Canvas canvas(paper);
    const auto drawn = [&](std::string_view name, bool asName) {
      paper.Repaint();
      if (asName) {
        canvas.NameIn({0, 0, room, 40}, name, font);
      } else {
        canvas.TextIn({0, 0, room, 40}, name, font);
      }
      return canvas.Grab({0, 0, 2 * room, 40});
    };
    const Bitmap three = drawn(line + "3", true);
    EXPECT_FALSE(drawn(line + "8", true) == three) << "lines that differ at their ends look alike, in " << font.height;
    EXPECT_TRUE(IsNameOrItsEnd(seen.last, line + "8")) << seen.last;
    EXPECT_GT(seen.last.size(), std::string_view("\u2026WW28").size()) << "keeps as much as fits";
    EXPECT_EQ(drawn("W23", true), drawn("W23", false)) << "a name that fits is drawn as a text";
  }
  SetObserver(nobody);
}

// A text that is drawn again over the same plain colour is pasted from the time before.
TEST_F(Drawing, ATextDrawnAgainLooksAsIfDrawnAfreshOverWhateverLiesBeneathIt) {
  const Font font = {.height = 26, .bold = true};
  const Rect field = {0, 0, 200, 40};
  const Window paper = Window::Create("Paper", {}, {.place = field, .visible = true});
  const Canvas canvas(paper);
  const auto drawn = [&](std::string_view text, Color ground, bool lineBeneath) {
    canvas.Fill(field, {ground});
    if (lineBeneath) canvas.Line({0, 38}, {200, 38}, {kBlack});
    canvas.TextIn(field, text, font);
    return canvas.Grab(field);
  };
  const Bitmap first = drawn("Mode:V", kWhite, false);
  EXPECT_EQ(drawn("Mode:V", kWhite, false), first);
  EXPECT_NE(drawn("Mode:H", kWhite, false), first);
  drawn("Mode:V", Rgb(192, 192, 192), false);
  EXPECT_EQ(canvas.Pixel({199, 39}), Rgb(192, 192, 192));
  drawn("Mode:V", kWhite, true);
  EXPECT_EQ(canvas.Pixel({199, 38}), kBlack);
  EXPECT_EQ(drawn("Mode:V", kWhite, false), first);
}

// The numbers that change with every reading are pasted from glyphs drawn once, which must change none of their
// pixels against Qt drawing the text as it draws any other: before a letter, it lays the whole text out.
TEST_F(Drawing, ANumberLooksAsItDoesAmongLetters) {
  const Rect field = {0, 0, 420, 50};
  const Window paper = Window::Create("Paper", {}, {.place = field, .visible = true});
  const Canvas canvas(paper);
  std::mt19937 random(7);
  const std::string characters = "0123456789.,+- :";
  const auto number = [&] {
    std::string text(std::uniform_int_distribution(1, 12)(random), ' ');
    for (char& character : text) character = characters[random() % characters.size()];
    return text;
  };
  for (int height = 8; height <= 34; ++height) {
    for (const bool bold : {false, true}) {
      const Font font = {.height = height, .bold = bold};
      for (const Color ground : {kWhite, Rgb(0, 255, 0), Rgb(192, 192, 192)}) {
        for (int each = 0; each < 20; ++each) {
          const std::string text = each == 0 ? "-1234.56 14:05:00 +9,87 1 11" : number();
          const Rect ink = {0, 0, TextWidth(text, font), field.bottom};
          const auto drawn = [&](const std::string& shown) {
            canvas.Fill(field, {ground});
            canvas.Text({0, 0}, shown, font);
            return canvas.Grab(ink);
          };
          ASSERT_EQ(drawn(text), drawn(text + "  H")) << '"' << text << "\" at " << height << (bold ? " bold" : "");
        }
      }
    }
  }
}

// Texts that fit are drawn without being measured, on the grounds that kerning never widens a pair in these fonts.
TEST_F(Drawing, NoPairOfCharactersIsWiderThanItsTwoCharacters) {
  for (const Font& font : {Font{.height = 26, .bold = true}, Font{.height = 12, .bold = false}}) {
    for (char first = ' '; first <= '~'; ++first) {
      for (char second = ' '; second <= '~'; ++second) {
        const std::string pair = {first, second};
        ASSERT_LE(TextWidth(pair, font), TextWidth(pair.substr(0, 1), font) + TextWidth(pair.substr(1), font) + 1)
            << pair;
      }
    }
  }
}

// Fields of this height are stacked where many values share little room, so one pixel less must fail one of the two.
TEST_F(Drawing, DigitsInAFieldOfTheDigitRowHeightAreWholeAndClearOfItsBottom) {
  constexpr int kTop = 10;
  const Window paper = Window::Create("Paper", {}, {.place = {0, 0, 300, 120}, .visible = true});
  const Canvas canvas(paper);
  for (const Font& font : {Font{.height = 12, .bold = true}, Font{.height = 24, .bold = true},
                           Font{.height = 13, .bold = false}, Font{.height = 26, .bold = true}}) {
    SCOPED_TRACE(std::to_string(font.height) + (font.bold ? " bold" : ""));
    const auto drawn = [&](int height) {
      paper.Repaint();
      canvas.TextIn({0, kTop, 300, kTop + height}, "-90865.932 1477", font);
      return InkRowsIn(canvas, {0, 0, 300, 120});
    };
    const int whole = drawn(4 * font.height).Height();
    const auto wholeAndClear = [&](int height) {
      const InkRows ink = drawn(height);
      return ink.Height() == whole && ink.last < kTop + height - 1;
    };
    EXPECT_TRUE(wholeAndClear(DigitRowHeight(font)));
    EXPECT_FALSE(wholeAndClear(DigitRowHeight(font) - 1)) << "a lower field would do";
    EXPECT_EQ(drawn(CapHeight(font)).Height(), whole) << "the digits are cut in a field as high as the capitals";
  }
}

}  // namespace
}  // namespace kuv::platform

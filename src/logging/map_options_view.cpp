/*
 * Lays out, creates and paints the contents of the map options window. Layout works out each place
 * from the orientation and the client size, and both the creation of the controls and the painting
 * take their places from it, so buttons, samples and texts line up. The painting reads the edited
 * styles in gMapStyle and the focus in gMapOptions but changes neither; SetMapOptionsControls
 * brings the buttons into line with them.
 */
#include "logging/map_options_view.h"

#include "core/drawing_kit.h"
#include "core/map_style.h"
#include "core/numbers.h"
#include "core/options_frame.h"
#include "core/screen_metrics.h"
#include "core/setting_lists.h"
#include "core/text.h"
#include "positioning/map_symbols.h"

namespace kuv {
namespace {

using enum platform::ControlKind;
using platform::Canvas;
using platform::Point;
using platform::Rect;

constexpr int kRadioSide = 15;
constexpr int kRowPitch = 20;
constexpr int kPreviewSide = 96;
// Indexed by column, and a column number is also its MapMarker, so the order has to follow that
// enum.
constexpr std::array<const char*, MARKERS> kHeadings = {"Current", "Saved", "External"};

// Design units, but for the few that depend on the client's edges, which are pixels.
struct Layout {
  // ByOrientation takes the portrait value first and the landscape value second.
  int firstColumnX = ByOrientation(18, 12);
  int columnTop = ByOrientation(14, 20);
  int columnWidth = 60;
  int columnHeight = ByOrientation(168, 180);
  int columnGap = ByOrientation(12, 4);
  // Has to stay below columnTop, since members are initialised in the order of their declaration.
  // In portrait the rows begin at 42 and the Color button at 164: a sixth row ends at 157, and a
  // seventh, from 162 to 177, would run into the button.
  int radioTop = columnTop + ByOrientation(28, 30);
  int colorHeight = ByOrientation(16, 22);

  // In portrait the columns begin at 18, 90 and 162, in landscape at 12, 76 and 140. Column 3, one
  // past the last, gives 204 in landscape, where the preview frame starts.
  int ColumnX(int column) const { return firstColumnX + column * (columnWidth + columnGap); }
  int ColumnsBottom() const { return columnTop + columnHeight; }
  int RowTop(int style) const { return radioTop + kRowPitch * style; }

  Rect Frame() const {
    const ScreenMetrics& screen = gScreenMetrics;
    return {ScaleX(6), ScaleY(6), screen.clientWidth - ScaleX(6), screen.clientHeight - ScaleY(ByOrientation(3, 5))};
  }

  Rect Column(int column) const { return ScaleRect(ColumnX(column), columnTop, columnWidth, columnHeight); }

  // Below the columns in portrait, and beside them in landscape.
  Rect PreviewFrame() const {
    // Taken from the client's edge in pixels, so the preview frame takes up whatever width the
    // screen leaves.
    const int right = Frame().right - ScaleX(4);
    if (gScreenMetrics.portrait)
      return {ScaleX(firstColumnX), ScaleY(ColumnsBottom() + 4), right, ScaleY(ColumnsBottom() + 4 + 104)};
    return {ScaleX(ColumnX(MARKERS)), ScaleY(columnTop), right, ScaleY(ColumnsBottom())};
  }

  Rect Preview() const {
    const Rect frame = PreviewFrame();
    // In portrait the square sits 4 units inside the frame, whose height of 104 is 96 and a margin
    // of 4 on either side. In landscape it is centred across the frame, with 20 units above it for
    // the caption.
    const Point corner =
        ByOrientation(Point{frame.left + ScaleX(4), frame.top + ScaleY(4)},
                      Point{frame.left + (frame.Width() - ScaleX(kPreviewSide)) / 2, frame.top + ScaleY(20)});
    return platform::RectAt(corner.x, corner.y, ScaleX(kPreviewSide), ScaleY(kPreviewSide));
  }

  // Measured up from the bottom of the client area. A step of 90 with a width of 80 leaves 10
  // units between the two buttons.
  Rect PlaceOfButton(int index) const {
    const int top = gScreenMetrics.clientHeight - ScaleY(ByOrientation(28, 34));
    return platform::RectAt(ScaleX(ByOrientation(35, 75) + 90 * index), top, ScaleX(80), ScaleY(24));
  }

  // Starting 4 units in and being 8 narrower leaves the same margin on both sides of the column.
  Rect PlaceOfColor(int column) const {
    return ScaleRect(ColumnX(column) + 4, ColumnsBottom() - colorHeight - 2, columnWidth - 8, colorHeight);
  }

  Rect PlaceOfStyle(int column, int style) const {
    return ScaleRect(ColumnX(column) + 4, RowTop(style), kRadioSide, kRadioSide);
  }

  // The centre of the sample, level with the middle of its radio button: in portrait, style 2 of
  // the first column has its row at 82 and its sample at x 60, y 89.
  Point SampleAt(int column, int style) const {
    return ScalePoint(ColumnX(column) + 42, RowTop(style) + kRadioSide / 2);
  }
};

int LineHeight() { return gDrawingKit.fontNormal.height + gScreenMetrics.rowGap; }

const char* UnitName() { return kLengthUnits.at(Index(gSettings.units)).scaleLabel; }

void PaintTitleAndFrame(const Canvas& canvas, const Layout& at) {
  constexpr const char* kTitle = "Map Display Options";
  const Point title = ScalePoint(at.firstColumnX + 3, 0);
  canvas.Text(title, kTitle, gDrawingKit.fontBold);
  // The top edge stops short of the title, whatever the size of the font.
  const Rect frame = at.Frame();
  const int titleEnd = title.x + platform::TextWidth(kTitle, gDrawingKit.fontBold) + ScaleX(6);
  DrawOptionsFrame(canvas, frame, frame.right - titleEnd);
}

// Fills each column in white, so it has to come before the samples, which would otherwise be
// covered.
void PaintColumns(const Canvas& canvas, const Layout& at) {
  for (int column = 0; column < MARKERS; ++column) {
    const Rect outline = at.Column(column);
    canvas.Rectangle(outline, gDrawingKit.darkGreyPen, gDrawingKit.whiteBrush);
    const bool focused = gMapOptions.focus == FOCUS_FIRST_GROUP + column;
    const platform::Font& font = focused ? gDrawingKit.fontBold : gDrawingKit.fontNormal;
    int top = outline.top + ScaleY(2);
    for (const char* heading : {kHeadings.at(column), "Position"}) {
      const int width = platform::TextWidth(heading, font);
      // A heading wider than its column would start left of the outline: with 60 pixels for a text
      // of 70 the half difference is -5, and the maximum makes it 1.
      canvas.TextIn(
          {outline.left + std::max((outline.Width() - width) / 2, 1), top, outline.right - 1, top + LineHeight()},
          heading, font);
      top += LineHeight();
    }
  }
}

void PaintSamples(const Canvas& canvas, const Layout& at) {
  for (int style = 0; style < kMapStyles; ++style) {
    // Each row shows the cursor arm of its own style, whereas the preview uses the arm of the
    // style chosen now.
    DrawMapCursor(canvas, at.SampleAt(MARKER_CURRENT, style), CursorArmOf(style));
    DrawMapSymbol(canvas, at.SampleAt(MARKER_SAVED, style), style, gDrawingKit.trackPen, gDrawingKit.trackBrush);
    DrawMapSymbol(canvas, at.SampleAt(MARKER_EXTERNAL, style), style, gDrawingKit.externalPen,
                  gDrawingKit.externalBrush);
  }
}

// "Map Scale:" and "Grid Interval:" with their values, and "Preview": beside the preview in portrait, and
// around it in landscape.
void PaintScaleTexts(const Canvas& canvas, const Layout& at) {
  const Rect frame = at.PreviewFrame();
  const Rect preview = at.Preview();
  // The values come from the stored settings, as neither can be changed in this window. An
  // interval of 12.5 is shown as 12.50.
  const std::array<std::string, 4> lines = {"Map Scale:", Format("%d %s", gSettings.mapScale, UnitName()),
                                            "Grid Interval:", Format("%.2f %s", gSettings.gridInterval, UnitName())};
  const int left = ByOrientation(preview.right + ScaleX(6), frame.left + ScaleX(4));
  int top = ByOrientation(preview.top, preview.bottom + ScaleY(2));
  for (const std::string& line : lines) {
    canvas.TextIn({left, top, frame.right - ScaleX(2), top + LineHeight()}, line, gDrawingKit.fontNormal);
    top += LineHeight();
  }
  // In portrait the caption's line ends level with the bottom of the square, and in landscape it
  // stands in the space above the square.
  const int previewTop = ByOrientation(preview.bottom - LineHeight(), frame.top + ScaleY(3));
  const int previewLeft = ByOrientation(left, preview.left);
  canvas.TextIn({previewLeft, previewTop, frame.right - ScaleX(2), previewTop + LineHeight()}, "Preview",
                gDrawingKit.fontNormal);
}

// A piece of map in the styles being edited: grid lines, a track that turns back on itself, external positions
// and the cursor. The places are design units of the square; they show each style as a map does: close together
// and further apart, on and off the grid lines, beside and over each other.
void PaintPreview(const Canvas& canvas, const Layout& at) {
  constexpr int kBottomMargin = 5;
  const Rect preview = at.Preview();
  canvas.Rectangle(preview, gDrawingKit.blackPen, gDrawingKit.whiteBrush);
  // Turns design units of the square into a point on the canvas, so the numbers below run from 0
  // to kPreviewSide.
  const auto in = [&preview](int x, int y) { return Point{preview.left + ScaleX(x), preview.top + ScaleY(y)}; };
  // Two grid lines each way.
  for (const int line : {20, 70}) {
    canvas.Line(in(line, 1), in(line, kPreviewSide - 1), gDrawingKit.midGreyPen);
    canvas.Line(in(1, line), in(kPreviewSide - 1, line), gDrawingKit.midGreyPen);
  }
  const MapStyle& style = gMapStyle;
  // Saved positions: lines that run down and begin again at the top; the first twenty points lie close together,
  // the others further apart.
  for (int j = 0, k = 1; j < 44; ++j, ++k) {
    const bool first = j <= 19;
    // The limit is 96 - 5 = 91. At j = 16, k is 17 and 5 * 17 + 8 = 93, so y returns to 8, and the
    // loop's own ++k puts the next point at 13. From j = 20 on the step is 8: k is 4 there, which
    // gives y 40 and x 43.
    int y = (first ? 5 : 8) * k + 8;
    if (y > kPreviewSide - kBottomMargin) {
      k = 0;
      y = 8;
    }
    DrawMapSymbol(canvas, in(first ? j + 3 : 2 * j + 3, y), style.editSavedStyle, gDrawingKit.trackPen,
                  gDrawingKit.trackBrush);
  }
  // External positions: rows twenty units apart, with a point every twelve units along each.
  for (int j = 0, k = 0; j < 16; ++j, ++k) {
    // The first four points fall at 28, 48, 68 and 88. The fifth would be at 108, so it goes to 4
    // + 8 = 12 instead, and the next is at 48 again. Later returns, at j = 8 and 12, give 16 and
    // 20.
    int y = 20 * k + 28;
    if (y > kPreviewSide - kBottomMargin) {
      k = 0;
      y = j + 8;
    }
    DrawMapSymbol(canvas, in(3 * j + 23, y), style.editExternalStyle, gDrawingKit.externalPen,
                  gDrawingKit.externalBrush);
  }
  // The cursor, beside the track's first line.
  DrawMapCursor(canvas, in(31, 33), style.cursorArm);
}

}  // namespace

// The reference lets the window's commands write the same copy that the preview and the radio
// buttons read.
int& EditedStyle(MapMarker marker) {
  MapStyle& style = gMapStyle;
  if (marker == MARKER_CURRENT) return style.editCurrentStyle;
  return marker == MARKER_SAVED ? style.editSavedStyle : style.editExternalStyle;
}

// A button's index in pushButtons is its focus position, which SetMapOptionsControls relies on for
// the highlight. The id of a radio button carries its column and style, and Press takes them apart
// again, so the two formulas must change together.
void CreateMapOptionsControls(const platform::Window& window) {
  MapOptionsWindow& options = gMapOptions;
  const Layout at;
  const auto create = [&window](const platform::ControlTemplate& control) {
    return platform::Control::Create(window, control);
  };
  options.pushButtons[FOCUS_OK] = create({BUTTON, IDC_MAP_OK, at.PlaceOfButton(0), "&OK"});
  options.pushButtons[FOCUS_CANCEL] = create({BUTTON, IDC_MAP_CANCEL, at.PlaceOfButton(1), "&Cancel"});
  for (int column = 0; column < MARKERS; ++column) {
    options.pushButtons[FOCUS_FIRST_COLOR + column] =
        create({BUTTON, IDC_MAP_COLOR + column, at.PlaceOfColor(column), "Color"});
    for (int style = 0; style < kMapStyles; ++style)
      options.styleButtons[column][style] =
          create({RADIO_BUTTON, IDC_MAP_FIRST_STYLE + IDC_MAP_GROUP_STEP * column + style,
                  at.PlaceOfStyle(column, style), " "});
  }
}

// Sets every button from the current state rather than only what changed, so it can be called at
// any time once the controls exist.
void SetMapOptionsControls() {
  const MapOptionsWindow& options = gMapOptions;
  for (int column = 0; column < MARKERS; ++column)
    for (int style = 0; style < kMapStyles; ++style)
      options.styleButtons[column][style].SetChecked(style == EditedStyle(MapMarker{column}));
  for (int i = 0; i < std::ssize(options.pushButtons); ++i) options.pushButtons[i].SetHighlight(i == options.focus);
}

// The white fills come first and the samples, texts and preview over them; another order would
// wipe out what was drawn.
void MapOptionsOnPaint(platform::Window window) {
  const Canvas canvas(window);
  const Layout at;
  PaintTitleAndFrame(canvas, at);
  PaintColumns(canvas, at);
  canvas.Rectangle(at.PreviewFrame(), gDrawingKit.darkGreyPen, gDrawingKit.whiteBrush);
  PaintSamples(canvas, at);
  PaintScaleTexts(canvas, at);
  PaintPreview(canvas, at);
  // A change of style only invalidates the window, so it is here that the radio buttons catch up
  // with the edited style.
  SetMapOptionsControls();
}

}  // namespace kuv

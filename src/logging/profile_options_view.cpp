/*
 * Places, creates and paints the contents of the profile options window. Creation and each paint
 * work out a Layout afresh from the row count and the orientation, so the controls and the drawing
 * around them agree as long as both take their positions from it. The control handles are kept in
 * gProfileOptions. A paint draws the frames, labels and line samples, and then sets the controls'
 * marks and highlights from the edited options, which it leaves unchanged.
 */
#include "logging/profile_options_view.h"

#include "core/drawing_kit.h"
#include "core/options_frame.h"
#include "core/screen_metrics.h"
#include "core/text.h"

namespace kuv {
namespace {

using enum platform::ControlKind;
using platform::Canvas;
using platform::Rect;

constexpr int kButtonHeight = 14;  // of the radio buttons and the check box
constexpr int kWidthPitch = 18;
constexpr int kSampleHeight = 18;
constexpr int kSampleLine = 8;       // below the top of its sample
constexpr int kWidthSampleLine = 9;  // below the top of its width button

// Design units. Eight rows need a tighter layout than the six or fewer of the other models.
struct Layout {
  // The fields are initialized in the order of their declaration, and later ones read earlier
  // ones, so none may move above a field that it uses. The row count must be known before a Layout
  // is made.
  bool tight = gProfileOptions.RowCount() == kChannels;
  int shift = tight ? 8 : 0;
  int leftX = ByOrientation(10, 20);
  int frameX = ByOrientation(134, 200);
  int frameWidth = ByOrientation(98, 100);
  int comboTop = tight ? 26 : 48;
  // In the tight layout the rows count from the combo's top, and `firstRow` makes the room for
  // combo and heading. Otherwise more than four rows start at 57 and four or fewer at 86.
  int rowsTop = tight ? comboTop : (gProfileOptions.RowCount() > 4 ? comboTop + 9 : 86);
  int rowPitch = tight ? 18 : 20;
  int firstRow = tight ? 36 : 9;  // below rowsTop
  int buttonsTop = ByOrientation(comboTop + shift + 186, tight ? 214 : 184);
  int showColumnX = leftX + ByOrientation(50, 60) + shift;
  int rowButtonWidth = tight ? ByOrientation(50, 58) : ByOrientation(46, 52);
  int sampleLeft = leftX + ByOrientation(tight ? 75 : 65, 82);
  int sampleRight = leftX + ByOrientation(116, 172);

  // Four rows begin at 86 + 9 = 95 and end with one at 155. Eight begin at 26 + 36 = 62, and the
  // last, at 188, ends at 202, clear of the buttons at 214 or 220.
  int RowTop(int row) const { return rowsTop + firstRow + row * rowPitch; }
  // A sample is higher than its radio button, so it starts a little above it. In the tight layout
  // the pitch equals the sample's height, and the samples adjoin.
  int SampleTop(int row) const { return RowTop(row) - (tight ? 4 : 3); }
  int WidthTop(int index) const { return comboTop + 24 + index * kWidthPitch; }

  // In landscape the buttons must end left of the row frame at 200: the third reaches 20 + 118 +
  // 56 = 194, or 198 in the tight layout.
  Rect PlaceOfButton(int index) const {
    return ByOrientation(ScaleRect(leftX + 75 * index, buttonsTop, 70, 30),
                         ScaleRect(leftX + 59 * index + (tight ? 4 : 0), buttonsTop, 56, tight ? 22 : 30));
  }
};

void SetControls() {
  const ProfileOptionsWindow& options = gProfileOptions;
  // The WJK and the QZVQ7 show the row's mark only while Tab stands on a row; the other models
  // show it throughout.
  const bool rowMarked = options.TabIsOnRow() || !ModelIs(InstrumentType::WJK, InstrumentType::QZVQ7);
  for (int row = 0; row < options.RowCount(); ++row)
    options.rowWnd[row].SetChecked(row == options.selectedRow && rowMarked);
  // Follows the position in the frame, not the stored width, so no width is marked while the frame
  // stands on Show or Color.
  for (int i = 0; i < kLineWidths; ++i) options.widthWnd[i].SetChecked(i == options.framePos);
  options.showWnd.SetChecked(options.editShow[options.selectedRow]);
  options.showWnd.SetHighlight(options.framePos == FRAME_SHOW);
  options.selectColorWnd.SetHighlight(options.framePos == FRAME_COLOR);
  for (int i = 0; i < std::ssize(options.buttonWnd); ++i)
    options.buttonWnd[i].SetHighlight(options.tabPos == TAB_OK + i);
}

void PaintOuterFrame(const Canvas& canvas, const Layout& at) {
  const int top = at.comboTop - 18;
  // In portrait the frame also encloses the buttons: 36 below their top is 6 below their bottom
  // edge. In landscape its height is fixed apart from the shift.
  const Rect frame = ByOrientation(ScaleRect(at.leftX - 6, top, 232, at.buttonsTop + 36 - top),
                                   ScaleRect(at.leftX - 8, top, 296, 194 + at.shift));
  DrawOptionsFrame(canvas, frame, ScaleX(ByOrientation(90, 150)));
  canvas.Text(ScalePoint(at.leftX, at.comboTop - 25), "Profile Display Options", gDrawingKit.fontBold);
}

// Bold type is how the label shows that Tab stands on the combo.
void PaintComboLabel(const Canvas& canvas, const Layout& at) {
  canvas.TextIn(ScaleRect(at.leftX, at.comboTop - at.shift + 1, ByOrientation(50, 70), 16),
                gProfileOptions.texts.comboLabel,
                gProfileOptions.tabPos == TAB_COMBO ? gDrawingKit.fontBold : gDrawingKit.fontNormal);
}

void PaintRows(const Canvas& canvas, const Layout& at) {
  const ProfileOptionsWindow& options = gProfileOptions;
  const int lineLeft = at.sampleLeft + ByOrientation(3, 5);
  const int lineRight = at.sampleRight - ByOrientation(4, 7);
  // The heading lies above the first row, but in the tight layout it counts from the combo's top
  // and so has to go down past the combo: 26 + 16 = 42, with the first row at 62.
  const platform::Point heading =
      at.tight ? ScalePoint(at.leftX - 2, at.rowsTop + 16) : ScalePoint(at.leftX, at.rowsTop - 10);
  // `heading` is already scaled, so the width is taken between scaled values and the rectangle is
  // not scaled again.
  canvas.TextIn(platform::RectAt(heading.x, heading.y, ScaleX(at.frameX - 2) - heading.x, ScaleY(15)),
                options.texts.heading, gDrawingKit.fontNormal);
  for (int row = 0; row < options.RowCount(); ++row) {
    if (options.editShow[row]) canvas.Text(ScalePoint(at.showColumnX, at.RowTop(row) - 1), "Y", gDrawingKit.fontBold);
    const int top = at.SampleTop(row);
    const int middle = top + kSampleLine;
    // The white box comes before the line, which it would otherwise cover. The line then shows the
    // edited color and width before they are stored.
    canvas.Rectangle(ScaleRect(at.sampleLeft, top, at.sampleRight - at.sampleLeft, kSampleHeight),
                     gDrawingKit.darkGreyPen, gDrawingKit.whiteBrush);
    canvas.Line(ScalePoint(lineLeft, middle), ScalePoint(lineRight, middle),
                {options.editColor[row], options.editWidth[row]});
  }
}

void PaintRowFrame(const Canvas& canvas, const Layout& at) {
  const Rect frame = ScaleRect(at.frameX, at.comboTop - at.shift, at.frameWidth, 166 + 2 * at.shift);
  canvas.Rectangle(frame, gDrawingKit.darkGreyPen, gDrawingKit.greyBrush);
  const std::string& name = gProfileOptions.texts.rows[gProfileOptions.selectedRow].full;
  const int nameWidth = platform::TextWidth(name, gDrawingKit.fontBold);
  // Centers the name over 100 design units from the frame's left edge, which is the frame's width
  // in landscape and 2 more than it in portrait.
  canvas.Text({frame.left + (ScaleX(100) - nameWidth) / 2, ScaleY(at.comboTop + 4)}, name, gDrawingKit.fontBold);
  for (int i = 0; i < kLineWidths; ++i) {
    const int row = at.WidthTop(i) + kWidthSampleLine;
    // Position i stands for width i + 1, as in the radio button beside it.
    canvas.Line(ScalePoint(at.frameX + 40, row), ScalePoint(at.frameX + ByOrientation(90, 93), row),
                {platform::kBlack, i + 1});
  }
}

}  // namespace

// Needs the texts and the edited display mode in gProfileOptions, from which it takes the names,
// the combo's items and its selection.
void CreateProfileOptionsControls(const platform::Window& window) {
  ProfileOptionsWindow& options = gProfileOptions;
  const Layout at;
  const auto create = [&window](const platform::ControlTemplate& control) {
    return platform::Control::Create(window, control);
  };
  if (options.HasCombo()) {
    // As wide as "Conductivity" and "Compressed Profiles" need, up to the frame beside it.
    const Rect place = ScaleRect(at.leftX + ByOrientation(52, 72), at.comboTop - at.shift, ByOrientation(71, 106), 18);
    options.comboWnd = create({DROP_DOWN_LIST, IDC_PROFILE_COMBO, place});
    options.comboWnd.SetItems(options.texts.comboItems, options.editDisplayMode);
  }
  for (int row = 0; row < options.RowCount(); ++row) {
    const Rect place = ScaleRect(at.leftX, at.RowTop(row), at.rowButtonWidth, kButtonHeight);
    // Press subtracts IDC_PROFILE_ROW again to find the row, so ids must follow the row index
    // without gaps. The width buttons work the same way.
    options.rowWnd[row] = create({RADIO_BUTTON, IDC_PROFILE_ROW + row, place, options.texts.rows[row].button});
  }

  const int left = at.frameX + 6;
  for (int i = 0; i < kLineWidths; ++i)
    options.widthWnd[i] = create({RADIO_BUTTON, IDC_PROFILE_WIDTH + i,
                                  ScaleRect(left, at.WidthTop(i), 30, kButtonHeight), Format("&%d", i + 1)});
  options.showWnd =
      create({CHECK_BOX, IDC_PROFILE_SHOW, ScaleRect(left, at.comboTop + 118, 90, kButtonHeight), "Show &Profile"});
  options.selectColorWnd =
      create({BUTTON, IDC_PROFILE_COLOR, ScaleRect(left, at.comboTop + 138, 90, at.tight ? 32 : 22), "&Select Color"});

  // The order must match both the ids from IDC_PROFILE_OK and the tab stops from TAB_OK. The
  // letters behind & are those that OnCharacter takes.
  constexpr std::array kButtons = {"&OK", "&Cancel", "&Help"};
  for (int i = 0; i < std::ssize(kButtons); ++i)
    options.buttonWnd[i] = create({BUTTON, IDC_PROFILE_OK + i, at.PlaceOfButton(i), kButtons[i]});
}

void ProfileOptionsOnPaint(platform::Window window) {
  const Canvas canvas(window);
  const Layout at;
  PaintOuterFrame(canvas, at);
  PaintComboLabel(canvas, at);
  PaintRows(canvas, at);
  PaintRowFrame(canvas, at);
  SetControls();
}

}  // namespace kuv

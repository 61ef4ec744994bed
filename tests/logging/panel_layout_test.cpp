/*
 * Lays out the status panel for each program on each screen size, without running the program, and
 * measures whether its texts fit. LayOut fills the global settings, screen metrics, drawing kit,
 * layout and panel, and the check passed to ForEveryLayout or ForEveryMagnetometerLayout then
 * reads those globals, so a check speaks only for the layout just made. One test compares
 * rectangles with text widths, one builds scenes of texts that may stand together and compares
 * neighbours, and the magnetometer test also draws digits and looks at their ink.
 */
#include "bench/programs.h"
#include "core/models.h"
#include "core/screen_metrics.h"
#include "core/status_panel.h"
#include "logging/layout.h"
#include "positioning/gps_fields.h"
#include "support/fixtures.h"
#include "support/rig.h"

namespace kuv {
namespace {

using platform::Rect;
using platform::Size;
using platform::TextWidth;

Size SizeOf(std::string_view screen) {
  // A text "320x240" gives {320, 240}. Both halves have to begin with a number, or std::stoi
  // throws.
  const std::size_t x = screen.find('x');
  return {std::stoi(std::string(screen.substr(0, x))), std::stoi(std::string(screen.substr(x + 1)))};
}

// The status panel of every program on every screen, laid out as the logging window lays it out when it is made.
class PanelLayout : public ScreenTest {
 protected:
  template <typename Check>
  void ForEveryLayout(const Check& check) {
    for (const bench::Program& program : bench::Programs()) {
      for (const char* screen : kScreenSizes) {
        SCOPED_TRACE(std::string(program.name) + " " + screen);
        LayOut(program, SizeOf(screen), [](Settings&) {});
        check();
      }
    }
  }

  template <typename Check>
  void ForEveryMagnetometerLayout(const Check& check) {
    for (int sensors = 1; sensors <= kMostJwxSensors; ++sensors) {
      for (const char* screen : kScreenSizes) {
        SCOPED_TRACE(std::to_string(sensors) + " sensors on " + screen);
        LayOut(bench::ProgramNamed("kuv-jwx"), SizeOf(screen), [=](Settings& s) { s.jwxSensorCount = sensors; });
        check(sensors);
      }
    }
  }

 private:
  // The main window's client area leaves out the task bar on all but the small screens.
  template <typename Change>
  static void LayOut(const bench::Program& program, Size screen, const Change& change) {
    constexpr int kTaskBar = 36;
    // The model comes first, then its first-start settings if it has a function for them, then the
    // caller's change, which therefore has the last word.
    BecomeModel(program.build);
    if (program.firstStart != nullptr) program.firstStart(gSettings);
    change(gSettings);
    // The longer side decides, whichever way the screen is turned: 240x320 counts as small and
    // keeps its full height, while 480x640 loses 36 and leaves 604.
    const bool small = std::max(screen.width, screen.height) < 400;
    gScreenMetrics = ComputeScreenMetrics({screen.width, screen.height - (small ? 0 : kTaskBar)},
                                          platform::DefaultFont(screen).height);
    // The layout and the panel are globals that serve one program after another. Without the
    // reset, a field that the next program does not place could keep the rectangle of the last
    // one.
    Reset(gLogLayout);
    Reset(gStatusPanel);
    CreateDrawingObjects();
    LayoutLoggingScreen();
    LayoutChannelFields();
  }
};

// RoomBehind knows only the neighbours listed here, so a new panel field has to be added, or a
// text may run into it unnoticed.
std::vector<Rect> EveryField(const StatusPanel& p) {
  std::vector<Rect> fields = {p.fileName,      p.mapScale,    p.handheldBattery, p.state,        p.instrumentStatus,
                              p.readingMode,   p.orientation, p.value1,          p.value2,       p.value3,
                              p.value4,        p.value4Label, p.sensorValue5,    p.sensorValue6, p.line,
                              p.station,       p.marker,      p.fixQuality,      p.gpsLightA,    p.gpsLightB,
                              p.sentenceCount, p.dop,         p.satellites,      p.zone,         p.speed,
                              p.speedScale,    p.speedZero};
  fields.insert(fields.end(), p.sensorCount.begin(), p.sensorCount.end());
  return fields;
}

// How far the field reaches before the nearest field that begins to its right on the same row.
int RoomBehind(const Rect& field) {
  // With no neighbour the limit is one space beyond the client area, so a field that ends exactly
  // at the edge still has the one space of room that the test asks for.
  int next = gScreenMetrics.clientWidth + TextWidth(" ", gDrawingKit.fontNormal);
  // Fields share a row when their heights overlap at all. One of no width takes no room and is
  // passed over; one with the same left edge counts and makes the room negative. A field that ends
  // at 60 with neighbours at 66 and 90 has a room of 6.
  for (const Rect& other : EveryField(gStatusPanel))
    if (other.Width() > 0 && other != field && other.left >= field.left && other.top < field.bottom &&
        field.top < other.bottom)
      next = std::min(next, other.left);
  return next - field.right;
}

TEST_F(PanelLayout, TheFileNameAndTheMapScaleAreReadWholeAndApartFromTheNextField) {
  ForEveryLayout([] {
    const StatusPanel& panel = gStatusPanel;
    const int space = TextWidth(" ", gDrawingKit.fontNormal);
    struct Shown {
      const Rect& field;
      std::string widest;
    };
    for (const auto& [field, widest] : {Shown{panel.fileName, "F:123000AB"},
                                        {panel.mapScale, ByOrientation<std::string>("S:99999ft", "Sc:99999 ft")}}) {
      EXPECT_GE(field.Width(), TextWidth(widest, gDrawingKit.fontNormal)) << widest;
      EXPECT_GE(RoomBehind(field), space) << widest << " runs into the next field";
    }
  });
}

// A text as the panel draws it, the widest that its field takes.
struct Drawn {
  Rect field;
  std::string text;
  // Read from the drawing kit when a Drawn is made, so scenes must be built after the layout has
  // created the fonts.
  platform::Font font = gDrawingKit.fontNormal;

  // Where the ink ends: at the field's end where the text is cut or narrowed.
  int End() const { return field.left + std::min(TextWidth(text, font), field.Width()); }
};

// All that the panel may show at one time, each text in its own field.
using Scene = std::vector<Drawn>;

// The label gets the room from the column's left edge up to where its value begins, in the value's
// own row.
Drawn Label(const Rect& field, int columnLeft, std::string text) {
  return {{columnLeft, field.top, field.left, field.bottom}, std::move(text)};
}

Scene PanelWithARun() {
  const StatusPanel& p = gStatusPanel;
  const LoggingLayout& layout = gLogLayout;
  const platform::Font& bold = gDrawingKit.fontBold;
  // ByOrientation takes the portrait value first: there the line and station labels begin at the
  // second column, in landscape at the panel's left edge.
  const int surveyColumn = ByOrientation(layout.secondColumnLeft, layout.panelLeft);
  // An empty text only marks the room of a field that its neighbours must keep clear of. The
  // station's value may use the width up to the marker, so its rectangle is put together from
  // both.
  Scene scene = {{p.handheldBattery, "100%", bold},
                 {p.state, ByOrientation<std::string>("Mon", "Stand By")},
                 {p.instrumentStatus, "B:12.50V"},
                 {p.readingMode, "W", bold},
                 {p.fileName, "F:WWWWWWWW"},
                 {p.mapScale, ByOrientation<std::string>("S:99999ft", "Sc:99999 ft")},
                 Label(p.line, surveyColumn, "Ln :"),
                 {p.line, ""},
                 Label(p.station, surveyColumn, "St :"),
                 {{p.station.left, p.station.top, p.marker.left, p.station.bottom}, "-9999.99", bold},
                 {p.marker, "M", bold},
                 {p.fixQuality, "NO FIX"},
                 {p.gpsLightA, ""},
                 {p.gpsLightB, ""},
                 {p.sentenceCount, "999999"},
                 {p.dop, "P:99.9"},
                 {p.satellites, "Sat: 12"},
                 {p.speedZero, "0"},
                 {p.speed, "Speed:99.99 km/h"},
                 {p.speedScale, "99.99"}};
  if (ModelIs(InstrumentType::QZVQ7)) scene.push_back({p.orientation, "H", bold});
  int row = 0;
  for (const std::string_view label : ThisModel().channels.valueLabels) {
    // Skipped labels use up no row: with the labels "A:", "" and "B:" the second value shown is
    // Value(1), not Value(2).
    if (label.empty()) continue;
    const Rect& value = gStatusPanel.Value(row++);
    scene.push_back(Label(value, layout.panelLeft, std::string(label)));
    scene.push_back({value, "-99999.9", bold});
  }
  return scene;
}

// Geodetic, UTM in meters with the zone beside the easting, and a receiver's own grid in feet.
std::vector<Scene> Positions() {
  const StatusPanel& p = gStatusPanel;
  const auto pair = [&](const char* label1, const char* value1, const char* label2, const char* value2) {
    return Scene{
        {p.coordinate1Label, label1}, {p.coordinate1, value1}, {p.coordinate2Label, label2}, {p.coordinate2, value2}};
  };
  Scene utm = pair("N", "32808398.00  USft", "E", "834000.00");
  utm.push_back({p.zone, "Z33"});
  return {pair("S", "89\u00B059'59.9999", "W", "179\u00B059'59.9999"), utm,
          pair("N", "32808398.00  USft", "E", "32808398.00  USft")};
}

std::vector<Scene> Scenes() {
  using enum InstrumentType;
  std::vector<Scene> scenes = {PanelWithARun()};
  if (CoordinatesShown()) {
    // The forms of position use the same coordinate fields and cannot be shown at once, so each
    // becomes a scene of its own on top of the full panel, and the scene without a position is
    // dropped.
    scenes.clear();
    for (const Scene& position : Positions()) {
      scenes.push_back(PanelWithARun());
      scenes.back().insert(scenes.back().end(), position.begin(), position.end());
    }
  }
  // While a reading's samples are counted in Manual mode.
  if (ModelIs(QZVQ7)) scenes.push_back({{gStatusPanel.value3, "Sample 100 of 100"}});
  // The sample count takes over a value row, here the first. In a common scene it would collide
  // with that row's value, so it stands alone.
  if (ModelIs(ZJ, QZB, QZDD, QZ)) scenes.push_back({{gStatusPanel.value1, "Sample 100 of 100"}});
  return scenes;
}

// The bottom edge is exclusive: rows from 0 to 10 and from 10 to 20 share nothing.
bool ShareARow(const Rect& a, const Rect& b) { return a.top < b.bottom && b.top < a.bottom; }
bool SameFont(const platform::Font& a, const platform::Font& b) { return a.height == b.height && a.bold == b.bold; }

TEST_F(PanelLayout, EveryTextIsWholeApartFromItsNeighboursOnOneBaselineAndClearOfTheEdge) {
  constexpr int kClearOfTheEdge = 2;
  ForEveryLayout([] {
    const int space = TextWidth(" ", gDrawingKit.fontNormal);
    for (const Scene& scene : Scenes()) {
      for (const Drawn& drawn : scene) {
        if (drawn.text.empty()) continue;
        SCOPED_TRACE(drawn.text);
        // A text may be narrowed to fit its field, but not beyond the narrowest width it can be
        // drawn in.
        EXPECT_LE(platform::NarrowestWidth(drawn.text, drawn.font), drawn.field.Width()) << "is cut";
        EXPECT_LE(drawn.End(), gScreenMetrics.clientWidth - kClearOfTheEdge) << "touches the edge";
        for (const Drawn& next : scene) {
          // The text itself is left out by its address, since equal texts can occur twice in a
          // scene. A neighbour further left is skipped because that pair is checked from its side.
          if (&next == &drawn || !ShareARow(drawn.field, next.field) || next.field.left < drawn.field.left) continue;
          // Before a field without text one pixel is enough; before another text it takes the
          // width of a normal space.
          EXPECT_GE(next.field.left - drawn.End(), next.text.empty() ? 1 : space) << "runs into " << next.text;
          if (SameFont(next.font, drawn.font) && next.field.top == drawn.field.top) {
            EXPECT_EQ(next.field.bottom, drawn.field.bottom) << "stands on another baseline than " << next.text;
          }
        }
      }
    }
  });
}

// The small font is the least that the magnetometer's digits are drawn in, whatever the number of sensors. In
// portrait each row's digits are drawn whole and apart from the next row's, between the speed bar and the buttons.
TEST_F(PanelLayout, EachMagnetometerSensorIsShownWholeInItsOwnRowAndColumnOnEveryScreen) {
  platform::RegisterWindowClass("Paper", platform::kWhite, [](platform::Window, const platform::Message&) {});
  ForEveryMagnetometerLayout([](int sensors) {
    const StatusPanel& panel = gStatusPanel;
    const platform::Font& font = panel.sensorFont;
    EXPECT_GE(font.height, gDrawingKit.fontSmall.height);
    EXPECT_GE(font.bold, gDrawingKit.fontSmall.bold);
    const ScreenMetrics& screen = gScreenMetrics;
    const platform::Window paper = platform::Window::Create(
        "Paper", {}, {.place = {0, 0, screen.clientWidth, screen.clientHeight}, .visible = true});
    const platform::Canvas canvas(paper);
    // Draws one row's value and count on fresh paper and returns the pixel rows that carry ink.
    // Even and odd rows get different numbers.
    const auto inkOfRow = [&](int row, const Rect& value, const Rect& count) {
      paper.Repaint();
      canvas.TextIn(value, row % 2 == 0 ? "-99999.992" : "698035.147", font);
      canvas.TextIn(count, "9999", font);
      return InkRowsIn(canvas, {0, std::min(value.top, count.top), screen.clientWidth, value.bottom});
    };
    // The reference is drawn in a rectangle four fonts high, where the digits have room to spare;
    // those of a real row must come out just as tall.
    const int whole = inkOfRow(0, {0, 0, screen.clientWidth, 4 * font.height}, {}).Height();
    const int screenBottom = ByOrientation(screen.buttonTop, screen.clientHeight);
    InkRows above = {};
    for (int row = 0; row < sensors; ++row) {
      const Rect& value = gStatusPanel.Value(row);
      const Rect& count = panel.sensorCount[row];
      EXPECT_GE(value.left, gLogLayout.panelLeft) << "the value column begins where the panel does";
      for (const char* widest : {"999999.999", "-99999.992"}) EXPECT_GE(value.Width(), TextWidth(widest, font));
      EXPECT_GE(count.left, value.right) << "the count stands beside its value";
      EXPECT_GE(count.Width(), TextWidth("9999", font));
      EXPECT_LE(count.right, screen.clientWidth);
      EXPECT_EQ(count.top, value.top);
      EXPECT_EQ(count.bottom, value.bottom);
      if (row > 0) {
        EXPECT_GE(value.top, gStatusPanel.Value(row - 1).bottom) << "rows overlap";
      }
      EXPECT_LE(value.bottom, screenBottom);
      if (!screen.portrait) continue;  // the rows beneath leave the small landscape screen no room to spare
      const InkRows ink = inkOfRow(row, value, count);
      EXPECT_EQ(ink.Height(), whole) << "digits of row " << row + 1 << " are cut";
      if (row > 0) {
        // At least one blank pixel row must lie between: with the last ink at 20 the next may
        // begin at 22 but not at 21.
        EXPECT_GT(ink.first, above.last + 1) << "digits of rows " << row << " and " << row + 1 << " touch";
      }
      above = ink;
    }
    if (screen.portrait) {
      EXPECT_GE(gStatusPanel.Value(0).top, gLogLayout.speedBarTop + screen.speedBarHeight) << "under the speed bar";
    } else {
      EXPECT_LE(gStatusPanel.Value(sensors - 1).bottom, gLogLayout.lineRowTop) << "the sensors stay above the line";
    }
  });
}

}  // namespace
}  // namespace kuv

/*
 * Paints the start screen around the menu buttons and ends the program when the system has been up
 * too long. Positions are given in unscaled units for portrait and landscape, and follow the
 * button grid in main_menu.cpp, so the two have to be changed together. The uptime check has two
 * ways in: a flag noted at creation and acted on by the first paint, and a direct check when a
 * survey starts.
 */
#include "app/start_screen.h"

#include <utility>

#include "core/drawing_kit.h"
#include "core/models.h"
#include "core/numbers.h"
#include "core/screen_metrics.h"
#include "core/services.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/dialog.h"
#include "resources/pictures.h"

namespace kuv {
namespace {

using platform::Canvas;
using platform::Point;

// Written by NoteUptime while the main window is being created, and cleared by the first paint.
bool gUptimeExceeded = false;

bool IsUpTooLong() {
  // In milliseconds: 20 x 86,400,000. A signed 32-bit tick ends at 2,147,483,647, a little under
  // 25 days, which leaves more than four days for a survey begun just below the limit.
  constexpr platform::Tick kTwentyDays = 1'728'000'000;
  return platform::TickCount() > kTwentyDays;
}

// The attribute holds only because StopProgram does not return; callers rely on it and have no
// code for going on.
[[noreturn]] void StopForUptime(std::string_view caption) {
  platform::ShowMessage(
      "Windows has run for more than 20 days.\r\nTo assure accurate clock operation\r\nplease restart the system.\r\n"
      "Press and hold On/Off key till blue screen\r\nand \"Warm Reset Detected\" is displayed.",
      caption, platform::Icon::WARNING);
  StopProgram();
}

// `inward` is 1 for the left arc and -1 for the right one.
void DrawArc(const Canvas& canvas, int landscapeX, int inward) {
  // One point for each of the nine buttons, curved like their indents. In landscape the middle
  // button starts at 180 + 12 = 192 and the left arc passes it at 175 + 11 = 186; the first starts
  // at 180 with the arc at 175.
  constexpr std::array kBulge = {0, 5, 8, 10, 11, 10, 8, 5, 0};
  std::array<Point, kBulge.size()> points;
  for (int i = 0; i < std::ssize(points); ++i) {
    const int x = landscapeX + inward * kBulge[i];
    // The portrait menu lies 79 units further left, at 101 instead of 180. The steps of 27 and 26
    // are the button spacings, and 68 and 15 lie about halfway down the first button.
    points[i] = ByOrientation(ScalePoint(x - 79, 68 + 27 * i), ScalePoint(x, 15 + 26 * i));
  }
  canvas.Polyline(points, gDrawingKit.darkGreyPen);
  const int radius = IsSmallScreen() ? 3 : 4;
  // The dots come after the line, so that they cover its two ends.
  for (const Point end : {points.front(), points.back()})
    canvas.Ellipse({end.x - radius, end.y - radius, end.x + radius, end.y + radius}, gDrawingKit.darkGreyPen,
                   gDrawingKit.greyBrush);
}

void DrawPictures(const Canvas& canvas) {
  if (ThisModel().hasPicture)
    canvas.Picture(ByOrientation(ScaleRect(1, 70, 90, 180), ScaleRect(2, 46, 168, 126)),
                   resources::InstrumentPicture(gScreenMetrics.portrait));
  canvas.Picture(ByOrientation(ScaleRect(5, 305, 120, 14), ScaleRect(2, 222, 137, 16)), resources::CompanyPicture());
  canvas.Picture(ByOrientation(ScaleRect(5, 3, 192, 48), ScaleRect(2, 3, 160, 40)), resources::ProductPicture());
}

void DrawVersion(const Canvas& canvas) {
  constexpr std::array kVariants = {"VKJQ-VQ7", "VKJQ-VQ7 HP", "VKJQ-VQ7 NCC", "VKJQ HP NCC", "Tarsk Q5"};
  const auto drawLine = [&canvas](int portraitTop, int landscapeTop, std::string_view text) {
    canvas.TextIn(ByOrientation(ScaleRect(5, portraitTop, 87, 16), ScaleRect(60, landscapeTop, 110, 16)), text,
                  platform::DefaultFont());
  };
  const BuildOptions& build = gBuildOptions;
  const bool simulates = build.qzSimulator || build.gpsSimulator || build.wjkSimulator || build.fakeSatellites;
  // Where the Q5 is available a variant line is drawn as well. In landscape it fills 182 to 198,
  // so the version moves down from 190 to 200 to clear it.
  drawLine(284, build.q5Available ? 200 : 190,
           "V " + std::string(ProgramVersion()) + std::string(build.buildTag) + (simulates ? " SYMULATOR" : ""));
  const int variant = Index(gSettings.jqVq7Model);
  // The model comes from the settings, so an index outside the table draws no name instead of
  // reading past its end.
  if (build.q5Available && variant >= 0 && variant < std::ssize(kVariants)) drawLine(259, 182, kVariants[variant]);
}

}  // namespace

void MainOnPaint(platform::Window window) {
  const Canvas canvas(window);
  DrawArc(canvas, 175, 1);
  DrawArc(canvas, 314, -1);
  DrawPictures(canvas);
  DrawVersion(canvas);
  platform::HideTaskBar();
  // The flag is cleared before the message appears, so a repaint while the message is up does not
  // bring a second one.
  if (std::exchange(gUptimeExceeded, false)) StopForUptime("PROGRAM STOP");
}

void NoteUptime() { gUptimeExceeded = IsUpTooLong(); }

void StopWhenUpTooLong() {
  if (IsUpTooLong()) StopForUptime("STOP");
}

}  // namespace kuv

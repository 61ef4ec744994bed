#include "bench/instruments/qzvq7.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;

constexpr int kFramePeriodMs = 47;

// Each curve keeps to a band of its own, so that none is drawn over another.
std::string Reading(int i, char lead = 'T') {
  std::string frame = QzVq7FrameOf(kVertical, 440 + 4 * (i % 5), 12 + 0.5 * (i % 3), 240 + 3 * (i % 4), -11 + (i % 2));
  frame.front() = lead;
  return frame;
}

void Walk(Rig& rig, int first, int count) {
  rig.Keys("G");
  for (int i = first; i < first + count; ++i) rig.FromInstrument(Reading(i, i % 7 == 3 ? 't' : 'T'));
  rig.Keys("Return");
}

void Send(Rig& rig, const std::string& frame, int milliseconds) {
  for (int elapsed = 0; elapsed <= milliseconds + kFramePeriodMs; elapsed += kFramePeriodMs) {
    rig.FromInstrument(frame);
    rig.Advance(kFramePeriodMs);
  }
}

// Which changes the conductivity offsets by 10 and 5, and the in-phase zeros.
void Calibrate(Rig& rig) {
  rig.Keys("K Return");
  Send(rig, QzVq7FrameOf(kVertical, 30, 0.28819, 15, 0.0720475), 2000);
  const std::string horizontal = QzVq7FrameOf(kHorizontal, 10, 0.57638, 5, 0.144095);
  for (const int milliseconds : {0, 1000, 2000, 3000}) Send(rig, horizontal, milliseconds);
  rig.FromInstrument(horizontal);
  ASSERT_FALSE(rig.Sees("Calibration Completed - Wait for Beep"));
}

TEST(LineRedraw, MatchesTheLiveProfileAcrossStationsCalibrationsAndPauses) {
  for (const std::string screen : {"240x320", "640x480"}) {
    Rig rig({.screen = screen, .settings = EveryFrame});
    rig.OpenFile();
    Walk(rig, 0, 12);
    rig.Keys("N");
    rig.Type("50");
    rig.Keys("Return");
    Walk(rig, 12, 12);
    Calibrate(rig);
    Walk(rig, 24, 12);
    const Picture live = rig.Look("CurveWnd");

    rig.Keys("P Return");  // the profile scale, as it was
    EXPECT_TRUE(rig.Look("CurveWnd") == live) << screen;

    Walk(rig, 36, 5);
    const Picture continued = rig.Look("CurveWnd");
    rig.Keys("P Return");
    EXPECT_TRUE(rig.Look("CurveWnd") == continued) << screen << ": readings after a redraw take columns of their own";
  }
}

TEST(LineRedraw, DrawsAnAveragedReadingAsItWasRecorded) {
  Rig rig({.settings = [](Settings& s) {
    s.surveyMode = SurveyMode::MANUAL;
    s.samplesPerReading = 3;
  }});
  rig.StartLogging();
  for (int i = 0; i < 6; ++i) {
    std::string pressed = Reading(i);
    pressed[1] = kVerticalPressed;
    rig.FromInstrument(Reading(i) + pressed + Reading(i + 10) + Reading(i + 20));
  }
  rig.Keys("Return");
  const Picture live = rig.Look("CurveWnd");
  rig.Keys("P Return");
  EXPECT_TRUE(rig.Look("CurveWnd") == live);
}

}  // namespace
}  // namespace kuv

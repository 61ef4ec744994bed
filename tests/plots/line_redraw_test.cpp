#include "bench/instruments/dovel.h"
#include "bench/instruments/qzvq7.h"
#include "core/text.h"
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

// Each walk sends readings `from` up to `to`, while logging. Their curves keep to bands of their own.
using Walker = void (*)(Rig& rig, int from, int to);

struct Survey {
  const char* name;
  const char* program;
  const char* screen;
  void (*settings)(Settings&);
  Walker walk;
  int readings;
};

void PrintTo(const Survey& survey, std::ostream* out) { *out << survey.name << " on " << survey.screen; }

// Auto mode takes each frame as it comes, vertical or horizontal, and plots the vertical dipole only, whose curves
// pause while the horizontal one is measured.
void TurnBetweenOrientations(Rig& rig, int from, int to) {
  for (int i = from; i < to; ++i) {
    const bool vertical = i % 10 < 6;
    const double wander = 4 * (i % 5);
    rig.FromInstrument(vertical
                           ? QzVq7FrameOf(kVertical, 440 + wander, 12 + wander / 8, 240 + wander, -11 + wander / 8)
                           : QzVq7FrameOf(kHorizontal, 360 - wander, 4 - wander / 8, 140 - wander, -19 + wander / 8));
  }
}

// Whose first column lies beyond the left edge, and whose curves zigzag, so that the line that enters the strip
// from there slants.
void ZigzagFarAlong(Rig& rig, int from, int to) {
  for (int i = from; i < to; ++i) rig.FromInstrument(QzVq7FrameOf(kVertical, 300 + 140 * (i % 2), -20 + 8 * (i % 3)));
}

std::string WjkSentence(int i) { return Format("$PDTQ,%d,%d\r\n", 500 + 40 * (i % 5), 1500 - 50 * (i % 3)); }

// Reading 5 has a pause before it and another after it.
void PauseAroundOneReading(Rig& rig, int from, int to) {
  for (int i = from; i < to; ++i) {
    if (i == 5 || i == 6) rig.Keys("Return G");
    rig.FromInstrument(WjkSentence(i));
  }
}

// Reading 7 lacks the second sensor's value.
void LoseAField(Rig& rig, int from, int to) {
  for (int i = from; i < to; ++i) rig.FromInstrument(i == 7 ? Format("$PDTQ,%d\r\n", 600) : WjkSentence(i));
}

// A scan of the four channels at each step, but the fourth frame of step 4 is garbled, so that each scan after it
// begins with the second channel; the fourth channel skips steps 10 and 12, and is left alone at step 11; and a
// walk ends in the middle of a scan, which the next one finishes.
void GarbleAFrame(Rig& rig, int from, int to) {
  std::string frames;
  for (int i = from; i < to; ++i) {
    for (int channel = 1; channel <= 4; ++channel) {
      if ((channel == 4 && (i == 10 || i == 12)) || (channel > 2 && i == to - 1)) continue;
      frames += i == 4 && channel == 1 ? std::string("wxyz") : DovelFrameOf(channel, 400 * channel + 40 * (i % 5));
    }
  }
  rig.FromInstrument(frames);
}

void Defaults(Settings& /*settings*/) {}

void OnePairInWidePens(Settings& settings) {
  EveryFrame(settings);
  settings.qzVq7Model = QzVq7Model::ONE_PAIR;
  settings.channelThickness.fill(5);
}

class LiveAndRedrawn : public testing::TestWithParam<Survey> {};

INSTANTIATE_TEST_SUITE_P(
    Each, LiveAndRedrawn,
    testing::Values(Survey{"an orientation change", "kuv", "480x640", EveryFrame, TurnBetweenOrientations, 24},
                    Survey{"a line longer than the strip", "kuv", "240x320", OnePairInWidePens, ZigzagFarAlong, 95},
                    Survey{"a single reading", "kuv-wjk", "480x640", Defaults, PauseAroundOneReading, 12},
                    Survey{"a sentence without a field", "kuv-wjk", "240x320", Defaults, LoseAField, 12},
                    Survey{"a garbled frame", "kuv-dovel", "480x640", Defaults, GarbleAFrame, 16}));

// A redraw in stand-by, after some readings, and again after more readings of the same line.
TEST_P(LiveAndRedrawn, TheRedrawGivesThePixelsOfTheLiveStrip) {
  const Survey& survey = GetParam();
  Rig rig({.program = survey.program, .screen = survey.screen, .settings = survey.settings});
  rig.StartLogging();
  const Picture empty = rig.Look("CurveWnd");
  int walked = 0;
  for (const int readings : {survey.readings, 7}) {
    if (walked > 0) rig.Keys("G");
    survey.walk(rig, walked, walked + readings);
    walked += readings;
    rig.Keys("Return");
    const Picture live = rig.Look("CurveWnd");
    ASSERT_FALSE(live == empty);
    rig.Keys("P Return");  // the profile scale, as it was
    EXPECT_TRUE(rig.Look("CurveWnd") == live) << "after " << walked << " readings";
  }
}

}  // namespace
}  // namespace kuv

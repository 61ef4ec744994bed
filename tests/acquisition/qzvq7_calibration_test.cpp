/*
 * Takes the calibration through its steps with scripted frames and checks the messages, the beeps,
 * the saved factors and the O records. The order is fixed: vertical frames first, then the turn, a
 * preparation, horizontal frames and a verdict. The helpers follow those steps, and each relies on
 * the state the one before it left. The new factors are saved and recorded only on success;
 * declining, failing or ending the run keeps the old ones.
 */
#include "bench/instruments/qzvq7.h"
#include "support/rig.h"

namespace kuv {
namespace {

using namespace bench;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr int kFramePeriodMs = 47;

// Held high above the ground, where the vertical conductivity is twice the horizontal one.
const std::string kVerticalFrame = QzVq7FrameOf(kVertical, 30, 0.28819, 15, 0.0720475);
// An offset is added to the reading, and V + o is twice H + o when o = V - 2H. That gives 30 - 2 *
// 10 = 10 for the first conductivity and 15 - 2 * 5 = 5 for the second.
const std::string kHorizontalFrame = QzVq7FrameOf(kHorizontal, 10, 0.57638, 5, 0.144095);

// Six different values, so that two factors exchanged by mistake would show.
void FactorsBefore(Settings& s) {
  s.qzVq7CondOffset1 = 1.5F;
  s.qzVq7CondOffset2 = -2;
  s.qzVq7InphaseOffsetV1 = 0.25F;
  s.qzVq7InphaseOffsetV2 = 0;
  s.qzVq7InphaseOffsetH1 = 0.5F;
  s.qzVq7InphaseOffsetH2 = 1;
}

// The order is that of the records O1 to O6, and the arrays compared with this result must keep
// it.
std::array<float, 6> FactorsOf(const Settings& s) {
  return {s.qzVq7CondOffset1,     s.qzVq7CondOffset2,     s.qzVq7InphaseOffsetV1,
          s.qzVq7InphaseOffsetV2, s.qzVq7InphaseOffsetH1, s.qzVq7InphaseOffsetH2};
}

const std::array<float, 6> kFactorsBefore = {1.5F, -2, 0.25F, 0, 0.5F, 1};

// Frames as the instrument sends them, for so long and one more, which finds the time up.
void Send(Rig& rig, const std::string& frame, int milliseconds, int periodMs = kFramePeriodMs) {
  // For 2000 ms at 47 ms this sends 44 frames, the last one at 2021 ms.
  for (int elapsed = 0; elapsed <= milliseconds + periodMs; elapsed += periodMs) {
    rig.FromInstrument(frame);
    rig.Advance(periodMs);
  }
}

// Often enough for the connection watch to see no break.
void Wait(Rig& rig, const std::string& frame, int milliseconds) { Send(rig, frame, milliseconds, 500); }

// K asks first, and Return accepts. No measurement begins until a frame arrives.
void Start(Rig& rig) {
  rig.Keys("K");
  EXPECT_TRUE(rig.Sees("CALIBRATION"));
  rig.Keys("Return");
}

// Up to the message that asks the operator to turn the instrument.
void CalibrateVertically(Rig& rig) {
  Start(rig);
  rig.FromInstrument(kVerticalFrame);
  EXPECT_TRUE(rig.Sees("Vertical Calibration"));
  Send(rig, kVerticalFrame, 2000);
  EXPECT_TRUE(rig.Sees("Rotate to Horizontal Mode within 60 s"));
}

// Each step shows its message from the frame after the one that began it.
void CalibrateHorizontally(Rig& rig) {
  rig.FromInstrument(kHorizontalFrame);
  rig.FromInstrument(kHorizontalFrame);
  EXPECT_TRUE(rig.Sees("Preparing for Horizontal Calibration"));
  Send(rig, kHorizontalFrame, 1000);
  rig.FromInstrument(kHorizontalFrame);
  EXPECT_TRUE(rig.Sees("Horizontal Calibration"));
  Send(rig, kHorizontalFrame, 2000);
}

// The next frame shows the verdict, for three seconds; the first frame after them ends the calibration.
void AwaitTheBeep(Rig& rig, const std::string& verdict) {
  rig.FromInstrument(kVerticalFrame);
  EXPECT_TRUE(rig.Sees(verdict + " - Wait for Beep"));
  Wait(rig, kVerticalFrame, 3000);
  EXPECT_FALSE(rig.Sees(verdict + " - Wait for Beep"));
}

TEST(QzVq7Calibration, MeasuresSavesAndRecordsTheSixFactorsBesideTheOldOnes) {
  Rig rig({.settings = FactorsBefore});
  rig.OpenFile();
  CalibrateVertically(rig);
  EXPECT_EQ(rig.Beeps(), 3);
  CalibrateHorizontally(rig);
  AwaitTheBeep(rig, "Calibration Completed");
  EXPECT_EQ(rig.Beeps(), 6);

  const std::array<float, 6> measured = {10, 5, 0.28819F, 0.0720475F, 0.57638F, 0.144095F};
  const std::array<float, 6> saved = FactorsOf(rig.SavedSettings());
  for (std::size_t i = 0; i < saved.size(); ++i) EXPECT_NEAR(saved[i], measured[i], 1e-5) << "factor " << i + 1;
  // The first six are the header's. The others give the new factor and then the old one, to three
  // decimals.
  EXPECT_THAT(rig.RecordsOf("O"),
              ElementsAre(testing::_, testing::_, testing::_, testing::_, testing::_, testing::_,
                          "O1    10.000      1.500   ", "O2     5.000     -2.000   ", "O3     0.288      0.250   ",
                          "O4     0.072      0.000   ", "O5     0.576      0.500   ", "O6     0.144      1.000   "));
  // 30 + 10 = 40, where the old offset would show 31.50.
  rig.FromInstrument(kVerticalFrame);
  EXPECT_TRUE(rig.Sees("40.00")) << "the new conductivity offset is in force";
}

TEST(QzVq7Calibration, AFailedOrDeclinedCalibrationKeepsTheOldFactorsAndRecordsNothing) {
  const std::function<void(Rig&)> declined = [](Rig& rig) { rig.Keys("K N"); };
  const std::function<void(Rig&)> tooFewVertical = [](Rig& rig) {
    Start(rig);
    // 29 frames are too few. The horizontal frames after them let the time run out without adding
    // to the count.
    for (int frame = 0; frame < 29; ++frame) rig.FromInstrument(kVerticalFrame);
    Send(rig, kHorizontalFrame, 2000);  // of the wrong orientation
    AwaitTheBeep(rig, "Vertical Mode Failed");
  };
  const std::function<void(Rig&)> notTurned = [](Rig& rig) {
    CalibrateVertically(rig);
    // The vertical frames keep the connection alive while the 60 s allowed for the turn pass.
    Wait(rig, kVerticalFrame, 60000);
    AwaitTheBeep(rig, "Hor. Mode Not Detected");  // in portrait
  };
  const std::function<void(Rig&)> tooFewHorizontal = [](Rig& rig) {
    CalibrateVertically(rig);
    rig.FromInstrument(kHorizontalFrame);
    Send(rig, kHorizontalFrame, 1000);
    for (int frame = 0; frame < 29; ++frame) rig.FromInstrument(kHorizontalFrame);
    Wait(rig, kVerticalFrame, 2000);
    AwaitTheBeep(rig, "Horizontal Mode Failed");
  };
  for (const auto& calibrate : {declined, tooFewVertical, notTurned, tooFewHorizontal}) {
    // A new rig for each case, so that no calibration starts from what another left behind.
    Rig rig({.settings = FactorsBefore});
    rig.OpenFile();
    calibrate(rig);
    rig.FromInstrument(kVerticalFrame);
    EXPECT_TRUE(rig.Sees("31.50")) << "the frames are readings again, with the old offset";
    EXPECT_EQ(FactorsOf(rig.SavedSettings()), kFactorsBefore);
    EXPECT_THAT(rig.RecordsOf("O"), testing::SizeIs(6)) << "only the header's";
  }
}

TEST(QzVq7Calibration, WhatIsSavedOrRecordedMeanwhileHoldsTheOldFactors) {
  Rig rig({.settings = FactorsBefore});
  rig.OpenFile();
  CalibrateVertically(rig);
  // The vertical half is already measured at this point, so a save that took in unfinished results
  // would show here.
  rig.Keys("S Return L Return");  // the map scale and a new line save the settings
  EXPECT_EQ(FactorsOf(rig.SavedSettings()), kFactorsBefore);
  EXPECT_THAT(rig.RecordsOf("O"), testing::SizeIs(6));
}

TEST(QzVq7Calibration, NothingElseStartsWhileItRunsOrWhileTheInstrumentIsOff) {
  Rig rig;
  rig.OpenFile();
  Start(rig);
  rig.FromInstrument(kVerticalFrame);
  // K would ask for a second calibration, O would offer to delete it and G would start recording.
  // Stand-by must outlast all three.
  for (const char* key : {"K", "O", "G"}) {
    rig.Keys(key);
    EXPECT_FALSE(rig.Sees("CALIBRATION")) << key;
    EXPECT_FALSE(rig.Sees("Delete Calibration")) << key;
    EXPECT_TRUE(rig.Sees("StB")) << key;
  }

  Rig withoutInstrument({.settings = [](Settings& s) {
    s.instrumentEnabled = false;
    s.gpsEnabled = true;
  }});
  withoutInstrument.Keys("L K");
  EXPECT_FALSE(withoutInstrument.Sees("CALIBRATION"));
  EXPECT_THAT(withoutInstrument.Misfits(), IsEmpty());
}

TEST(QzVq7Calibration, TheEndOfARunAbandonsIt) {
  Rig rig({.settings = FactorsBefore});
  rig.OpenFile();
  CalibrateVertically(rig);
  rig.EndRun();
  EXPECT_TRUE(rig.Sees("Survey Setup"));
  EXPECT_EQ(FactorsOf(rig.SavedSettings()), kFactorsBefore);

  rig.Keys("L");
  // A calibration that had outlived the run would be waiting for this turned frame. It is shown as
  // a plain reading instead, 10 + 1.5 = 11.50.
  rig.FromInstrument(kHorizontalFrame);
  EXPECT_THAT(rig.Texts(), IsSupersetOf({"11.50", "H"}));
  EXPECT_FALSE(rig.Sees("Preparing for Horizontal Calibration"));
  // The abandoned calibration must not block a new one.
  rig.Keys("K");
  EXPECT_TRUE(rig.Sees("CALIBRATION"));
}

}  // namespace
}  // namespace kuv

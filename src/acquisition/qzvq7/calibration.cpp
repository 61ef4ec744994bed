/*
 * Takes the operator through a calibration, one frame at a time, and turns the mean readings of
 * both orientations into new factors. StartCalibration opens the vertical phase; from then on
 * StepCalibration passes each frame to the step in force, which samples, waits or shows a verdict
 * and starts the next step with Begin. The state of the run lies in gCalibration. The GPS thread
 * stays suspended from the start until AbandonCalibration, which ends successful runs too.
 */
#include "acquisition/qzvq7/calibration.h"

#include "acquisition/qzvq7/fields.h"
#include "acquisition/reading_steps.h"
#include "core/config_file.h"
#include "core/screen_metrics.h"
#include "core/status_panel.h"
#include "core/windows.h"
#include "datafile/writers.h"
#include "platform/canvas.h"
#include "platform/sound.h"

namespace kuv {
namespace {

using enum CalibrationStep;

constexpr int kSamplingMs = 2000;
constexpr int kLeastSamples = 30;  // of the 42 frames that the instrument sends in that time
constexpr int kRotatingMs = 60000;
constexpr int kPreparingMs = 1000;
constexpr int kVerdictMs = 3000;
constexpr int kBeeps = 3;

int ElapsedMs() { return platform::TicksSince(gCalibration.stepStart); }

// The phase is HORIZONTAL even for VERTICAL_FAILED, because StepHorizontal runs all the steps
// begun here. The sums are kept: they hold the vertical means until MeasuredFactors needs them.
void Begin(CalibrationStep step) {
  gCalibration.phase = CalibrationPhase::HORIZONTAL;
  gCalibration.step = step;
  gCalibration.stepStart = platform::TickCount();
  gCalibration.sampleCount = 0;
}

void ShowCentred(std::string_view text) {
  platform::Rect field = gStatusPanel.calibrationMessage;
  FillField(field);
  field.left = std::max(field.left, (field.right - platform::TextWidth(text, gDrawingKit.fontBold)) / 2);
  WriteField(field, text, gDrawingKit.fontBold);
}

// A frame of the wrong orientation is shown, but not counted.
void Sample(const QzVq7Values& values, bool vertical) {
  if (values.vertical == vertical) {
    ++gCalibration.sampleCount;
    for (int slot = 0; slot < kChannels; ++slot) gCalibration.sums[slot] += values.slots.value[slot];
  }
  ShowCentred(vertical ? "Vertical Calibration" : "Horizontal Calibration");
  ShowQzVq7Values(values);
}

// Turns this orientation's sums into means. False when there are too few samples.
bool FinishSampling(bool vertical) {
  if (gCalibration.sampleCount < kLeastSamples) return false;
  // Only this orientation's slots are divided, so the vertical means are not divided again after
  // the horizontal sampling.
  for (const int pair : {0, 1})
    for (const int slot : {ConductivitySlot(pair, vertical), InphaseSlot(pair, vertical)})
      gCalibration.sums[slot] /= static_cast<float>(gCalibration.sampleCount);
  return true;
}

// High above the ground, a true vertical conductivity is twice the horizontal one and the in-phase is zero.
QzVq7Factors MeasuredFactors() {
  const auto& means = gCalibration.sums;
  QzVq7Factors factors;
  for (const int pair : {0, 1}) {
    // Vertical 30 and horizontal 18 give 30 - 36 = -6; the decoder adds it and gets 24 and 12,
    // twice as much vertically.
    factors[ConductivityFactor(pair)] = means[ConductivitySlot(pair, true)] - 2 * means[ConductivitySlot(pair, false)];
    for (const bool vertical : {true, false})
      factors[InphaseFactor(pair, vertical)] = means[InphaseSlot(pair, vertical)];
  }
  return factors;
}

void StepVertical(const QzVq7Values& values) {
  ShowDipoleMode();
  if (ElapsedMs() <= kSamplingMs) {
    Sample(values, true);
  } else if (FinishSampling(true)) {
    ShowCentred(ByOrientation("Rotate to Horizontal Mode within 60 s", "Rotate to Horizontal Mode within 60 seconds"));
    platform::Beep(platform::Sound::WARNING, kBeeps);
    Begin(WAIT_HORIZONTAL);
  } else {
    Begin(VERTICAL_FAILED);
  }
}

void StepSampling(const QzVq7Values& values) {
  if (ElapsedMs() <= kSamplingMs) {
    Sample(values, false);
  } else if (FinishSampling(false)) {
    AdoptFactors(MeasuredFactors());
    Begin(COMPLETED);
  } else {
    Sample(values, false);
    Begin(HORIZONTAL_FAILED);
  }
}

void StepVerdict(std::string_view verdict) {
  if (ElapsedMs() < kVerdictMs) {
    ShowCentred(std::string(verdict) + " - Wait for Beep");
    return;
  }
  // A successful run ends here too; its factors were adopted before COMPLETED began, so only the
  // state and the display are reset.
  AbandonCalibration();
  platform::Beep(platform::Sound::BEEP, kBeeps);
  gAppWindows.logging.Repaint();
}

void StepHorizontal(const QzVq7Values& values) {
  switch (gCalibration.step) {
    case WAIT_HORIZONTAL:
      // Tested before the time limit, so a horizontal frame that comes after more than 60 s is
      // still accepted.
      if (!values.vertical) return Begin(PREPARE);
      if (ElapsedMs() > kRotatingMs) Begin(NOT_DETECTED);
      return;
    case PREPARE:
      return ElapsedMs() <= kPreparingMs ? ShowCentred("Preparing for Horizontal Calibration") : Begin(SAMPLE);
    case SAMPLE: return StepSampling(values);
    case COMPLETED: return StepVerdict("Calibration Completed");
    case VERTICAL_FAILED: return StepVerdict("Vertical Mode Failed");
    case HORIZONTAL_FAILED: return StepVerdict("Horizontal Mode Failed");
    case NOT_DETECTED: return StepVerdict(ByOrientation("Hor. Mode Not Detected", "Horizontal Mode Not Detected"));
  }
}

}  // namespace

// The messages take the place of the speed bar, which positions would go on drawing.
void StartCalibration() {
  gWorkers.gpsThread.Suspend();
  gLogWindows.speedbar.Hide();
  gReadingDisplay.speedBarShown = false;
  // previousFactors outlives the reset, since it belongs to the last adoption and not to this run.
  gCalibration = {.active = true,
                  .phase = CalibrationPhase::VERTICAL,
                  .stepStart = platform::TickCount(),
                  .previousFactors = gCalibration.previousFactors};
}

void StepCalibration(std::string_view frame) {
  // Decoded with factors of zero, so that new ones are measured from the raw values and not on top
  // of the old.
  const QzVq7Values uncalibrated = DecodeQzVq7(frame, {}, HasTwoPairs());
  if (gCalibration.phase == CalibrationPhase::VERTICAL) {
    StepVertical(uncalibrated);
  } else {
    StepHorizontal(uncalibrated);
  }
}

void AbandonCalibration() {
  if (!gCalibration.active) return;
  gCalibration = {.previousFactors = gCalibration.previousFactors};
  gReadingDisplay.speedBarShown = true;
  gLogWindows.speedbar.Show();
  // What the GPS sent while its thread was suspended is dropped before the thread reads again, so
  // that no stale positions come in.
  gPorts.gps.Purge();
  gWorkers.gpsThread.Resume();
}

void AdoptFactors(const QzVq7Factors& factors) {
  // The old factors must be fetched before the new ones replace them.
  gCalibration.previousFactors = FactorsInForce();
  SetFactorsInForce(factors);
  AccessConfigFile(ConfigAccess::SAVE);
  WriteQzVq7OffsetRecords();
}

}  // namespace kuv

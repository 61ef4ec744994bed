/*
 * Derives the link's pacing from the reading interval. ComputeReadingRate first sets values that
 * hold without a table row, then lets the model's row in kPaces refine them through
 * SetFramePeriod.
 */
#include "core/reading_rate.h"

#include "core/numbers.h"
#include "core/run_state.h"

namespace kuv {
namespace {

using enum InstrumentType;

struct Pace {
  InstrumentType type;
  float framePeriodMs;
  int mostPerSecond;  // 0: the model counts no readings per second
};

constexpr float kUsualFramePeriodMs = 91;
constexpr int kWjkReadingsPerSecond = 13;

constexpr Pace kPaces[] = {
    {ZJ, kUsualFramePeriodMs, 10},
    {QZB, kUsualFramePeriodMs, 10},
    {QZDD, kUsualFramePeriodMs, 10},
    {QZ, kUsualFramePeriodMs, 10},
    {QJ3, kUsualFramePeriodMs, 0},
    {TYPE5, kUsualFramePeriodMs, 0},
    {QZVQ7, 47, 20},
    {JQVQ7, 55.07821F, 18},
};

}  // namespace

void ComputeReadingRate() {
  gInstrumentLink.framePeriod = kUsualFramePeriodMs;
  if (ModelIs(WJK)) gInstrumentLink.readingsPerSecond = kWjkReadingsPerSecond;
  // Has to precede the conversion to milliseconds below, which uses the interval forced here.
  if (ModelIs(RIMZJ)) {
    gSettings.readingInterval = 1;
    gInstrumentLink.framesPerReading = 1;
  }
  gSettings.readingIntervalMs = ToInt(gSettings.readingInterval * 1000);

  const Pace* pace = std::ranges::find(kPaces, gBuildOptions.instrumentType, &Pace::type);
  if (pace == std::end(kPaces)) return;
  SetFramePeriod(pace->framePeriodMs);
  // An interval of 0.5 s gives 2. One of 2 s truncates to 0, which the clamp raises to 1.
  if (pace->mostPerSecond > 0)
    gInstrumentLink.readingsPerSecond = std::clamp(ToInt(1.0 / gSettings.readingInterval), 1, pace->mostPerSecond);
}

void SetFramePeriod(float milliseconds) {
  gInstrumentLink.framePeriod = milliseconds;
  // Rounds to the nearest frame: 1 s at 91 ms is 10.99, so 11 frames. At least one frame is needed
  // per reading.
  gInstrumentLink.framesPerReading = std::max(ToInt(gSettings.readingInterval * 1000.0 / milliseconds + 0.5), 1);
}

}  // namespace kuv

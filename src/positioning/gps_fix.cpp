/*
 * Decides whether a new position moves the antenna on, starts it afresh or is dropped, and derives
 * the speed from the steps that are accepted. All state lies in the GpsFix passed in, so positions
 * have to come in the order of their times.
 */
#include "positioning/gps_fix.h"

namespace kuv {
namespace {

constexpr double kFarthestStep = 1000;  // working units
constexpr int kFarFixesToMove = 3;
constexpr double kSecondsPerDay = 86400;

// Over UTC midnight the time of day starts again at 0.
double SecondsBetween(double from, double to) { return to >= from ? to - from : to - from + kSecondsPerDay; }

bool IsAnotherFarFix(const GpsFix& fix, GroundPoint antenna) {
  return fix.farCount > 0 && Distance(fix.farPosition, antenna) <= kFarthestStep;
}

}  // namespace

AntennaStep TakeAntennaStep(GpsFix& fix, GroundPoint antenna, double secondOfDay) {
  AntennaStep step = {StepKind::ON, fix.position, Distance(fix.position, antenna)};
  if (!fix.firstFixSeen) {
    step = {StepKind::FIRST, antenna};
    fix.firstFixSeen = true;
  } else if (step.length > kFarthestStep) {
    // A far fix that is not near the one before starts the count again at 1, so scattered outliers
    // never add up to a move.
    fix.farCount = IsAnotherFarFix(fix, antenna) ? fix.farCount + 1 : 1;
    fix.farPosition = antenna;
    // Leaves position and time alone, so the next fix is still measured from the last accepted
    // one.
    if (fix.farCount < kFarFixesToMove) return {StepKind::DROPPED, fix.position, step.length};
    step = {StepKind::FRESH_START, antenna};
  } else {
    // From 86399 to 1 is 1 - 86399 + 86400 = 2 seconds. Two fixes with the same time would divide
    // by zero, and count as speed 0 instead.
    const double seconds = SecondsBetween(fix.time, secondOfDay);
    fix.speed = seconds > 0 ? static_cast<float>(step.length / seconds) : 0;
  }
  fix.farCount = 0;
  fix.position = antenna;
  fix.time = secondOfDay;
  return step;
}

}  // namespace kuv

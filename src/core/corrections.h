// What is added to or taken from an instrument's values. The data file keeps raw readings, and beside them
// every change of these corrections, old and new, so that each reading can be decoded as it was shown.
#pragma once

#include <array>

#include "core/settings.h"
#include "platform/clock.h"

namespace kuv {

// The VKQZ-VQ7's six factors, in the order of their records "O1" to "O6": conductivity of pair 1 and 2,
// in-phase vertical of pair 1 and 2, in-phase horizontal of pair 1 and 2.
using QzVq7Factors = std::array<float, 6>;

// Pairs count from 0.
constexpr int ConductivityFactor(int pair) { return pair; }
constexpr int InphaseFactor(int pair, bool vertical) { return (vertical ? 2 : 4) + pair; }

inline QzVq7Factors FactorsInForce() {
  const Settings& s = gSettings;
  return {s.qzVq7CondOffset1,     s.qzVq7CondOffset2,     s.qzVq7InphaseOffsetV1,
          s.qzVq7InphaseOffsetV2, s.qzVq7InphaseOffsetH1, s.qzVq7InphaseOffsetH2};
}

inline void SetFactorsInForce(const QzVq7Factors& factors) {
  Settings& s = gSettings;
  s.qzVq7CondOffset1 = factors[0];
  s.qzVq7CondOffset2 = factors[1];
  s.qzVq7InphaseOffsetV1 = factors[2];
  s.qzVq7InphaseOffsetV2 = factors[3];
  s.qzVq7InphaseOffsetH1 = factors[4];
  s.qzVq7InphaseOffsetH2 = factors[5];
}

enum class CalibrationPhase { NONE, VERTICAL, HORIZONTAL };

// Within the horizontal phase.
enum class CalibrationStep {
  WAIT_HORIZONTAL,
  PREPARE,
  SAMPLE,
  COMPLETED,
  VERTICAL_FAILED,
  HORIZONTAL_FAILED,
  NOT_DETECTED
};

struct Calibration {
  bool active = false;
  CalibrationPhase phase = CalibrationPhase::NONE;
  CalibrationStep step = CalibrationStep::WAIT_HORIZONTAL;
  platform::Tick stepStart = 0;
  int sampleCount = 0;
  std::array<float, kChannels> sums = {};  // by channel slot; a finished window leaves its means
  QzVq7Factors previousFactors = {};       // in force before the last calibration or removal
};

inline Calibration gCalibration;

// The VKJQ family's zero levels, by channel.
using NullOffsets = std::array<float, 4>;

struct Nulling {
  static constexpr int readings = 50;
  int count = 0;
  NullOffsets sums = {};
  NullOffsets offsets = {};
  NullOffsets previousOffsets = {};
};

inline Nulling gNulling;

}  // namespace kuv

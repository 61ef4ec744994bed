// Measuring the VKQZ-VQ7's six factors, with the instrument held first vertically and then horizontally.
//
// The calibration moves on only when a frame arrives. The settings keep the old factors until it has succeeded,
// so nothing that is saved or recorded meanwhile can lose them.
#pragma once

#include <string_view>

#include "core/corrections.h"

namespace kuv {

void StartCalibration();
void StepCalibration(std::string_view frame);

// Ends a running calibration without a result.
void AbandonCalibration();

// Puts the factors in force, saves them, and records them beside the old ones.
void AdoptFactors(const QzVq7Factors& factors);

}  // namespace kuv

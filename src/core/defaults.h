// What follows from the model before the configuration file is read, and from the settings afterwards.
#pragma once

namespace kuv {

// Needs the screen metrics.
void SetInstrumentDefaults();

void DeriveSettings();

// For the models whose number of channels is a setting.
void SetChannelCount();

}  // namespace kuv

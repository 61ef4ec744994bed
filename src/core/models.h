// The names and numbers that differ by instrument model, one row each.
#pragma once

#include <array>
#include <string_view>

#include "core/settings.h"

namespace kuv {

// What the dialogs and messages call the instrument. Empty: the dialog template's own text, or no message.
struct ModelNames {
  std::string_view name;           // in System Setup
  std::string_view landscapeName;  // where the landscape dialog has no room for the name; empty: the name
  std::string_view portName;       // as in "Cannot open VKQZ port"
  std::string_view portLabel;      // in Logger Setup
  std::string_view modeLabel;      // in Survey Setup
};

// Design units, in the bars window.
struct BarSlots {
  int width = 0;  // 0: as the count of channels spreads them
  std::array<int, kMostJwxSensors> left = {};
};

// What the panel and the bars show of the instrument.
struct ModelChannels {
  int count = 0;                                  // a row's 0: as many as the operator's sensors
  std::array<std::string_view, 4> valueLabels{};  // of the value rows, as many as there are; none: rows of their own
  BarSlots bars;
};

struct Model {
  InstrumentType type;
  std::string_view version;     // empty for a model that has none
  std::string_view configFile;  // empty: the settings are the defaults at every start
  bool hasPicture;              // of the instrument, on the start screen
  std::string_view magic;       // the first nine bytes of a survey data file
  std::string_view dataFolder;
  std::string_view extension;
  std::string_view filterName;  // as in "KUVQZ Files (*.QZW)"
  int baud;                     // 0 when the model fixes none
  ModelNames names;
  ModelChannels channels;
};

// The row of this build, with the names of its edition or variant.
Model ThisModel();

inline std::string_view ProgramVersion() { return ThisModel().version; }

}  // namespace kuv

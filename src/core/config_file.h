// The configuration file: a version line, then one setting per line. It holds the calibration, so it is only
// ever replaced whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/text_file.h"

namespace kuv {

enum class ConfigAccess { LOAD, SAVE, DELETE };

// Loading writes the file anew when it is missing or of another version, and derives the dependent settings
// in any case. A failed save leaves the old file, and the settings in memory stay in force.
void AccessConfigFile(ConfigAccess mode);

// A value that fails its check sets `corrupt` and ends the reading. A value without a check that the program
// could not work with is passed over, so that the default stays; so is a range that passes its check but would
// come back from a save with its ends alike.
void ReadConfigValues(TextFileReader& lines);
std::string WriteConfigValues();

// Whether a range with these ends comes back from a save as a range, rounded as the file rounds it.
bool IsSavableRange(float bottom, float top);

// The line name as the file holds it and the next start reads it: ASCII, each other character a '?', and no
// longer than kLongestLineName. Whatever the operator typed, the panel shows this.
std::string StorableLineName(std::string_view typed);

// What the next start reads of a number that a save writes: six decimals, on a line that the reader takes whole.
// Nothing when no such line can be written.
std::optional<double> AsSavedAndRead(double number);

// Tells the operator, deletes the file and ends the program.
[[noreturn]] void ResetCorruptConfig();

}  // namespace kuv

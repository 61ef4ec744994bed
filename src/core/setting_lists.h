// The lists that the dialogs offer for the settings: one row for each entry, with what the entry stands for and what
// the operator reads. A setting holds the position of its entry, as the configuration file stores it, so a list of
// an enumeration has its rows in the order of the enumerators.
#pragma once

#include <array>
#include <optional>

#include "core/settings.h"
#include "platform/device.h"
#include "platform/serial_port.h"

namespace kuv {

// A serial line. Baud rates, data bits and stop bits are shown as their numbers.
inline constexpr std::array kBaudRates = {4800, 9600, 19200, 38400, 57600, 115200};
inline constexpr std::array kJwxBaudRates = {300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
inline constexpr std::array kDataBits = {7, 8};
inline constexpr std::array kStopBits = {1, 2};

struct ParityEntry {
  platform::Parity parity;
  const char* label;
};

inline constexpr std::array<ParityEntry, 3> kParities = {
    {{platform::Parity::NONE, "No"}, {platform::Parity::EVEN, "Even"}, {platform::Parity::ODD, "Odd"}}};

// The port lists run from COM1, at position 0, to the device's last port.
inline constexpr int kComPorts = platform::kLastComNumber;

// The external marker's list begins with "Disabled" and leaves out COM6, which the marker line never uses.
inline constexpr int kMarkerEntries = kComPorts;
inline constexpr int kComWithoutMarker = 6;

// 0 for "Disabled".
constexpr int MarkerComOfEntry(int entry) { return entry < kComWithoutMarker ? entry : entry + 1; }

// By LineSequence.
inline constexpr std::array kLineSequences = {"Alternate", "One Way"};

// By LineDirection. The letter stands for the direction in the data file.
struct DirectionEntry {
  const char* label;
  char letter;
};

inline constexpr std::array<DirectionEntry, 4> kLineDirections = {
    {{"West", 'W'}, {"South", 'S'}, {"North", 'N'}, {"East", 'E'}}};

// By LengthUnit. A scale names its unit shortly, and both kinds of feet alike.
struct LengthUnitEntry {
  const char* label;
  const char* scaleLabel;
};

inline constexpr std::array<LengthUnitEntry, 3> kLengthUnits = {
    {{"meters", "meters"}, {"feet", "feet"}, {"US Survey Feet", "feet"}}};

// By CoordinateDisplay. The grid displays show positions in a length unit.
struct CoordinateEntry {
  const char* label;
  std::optional<LengthUnit> unit;
};

inline constexpr std::array<CoordinateEntry, 4> kCoordinateDisplays = {{{"Geodetic", std::nullopt},
                                                                        {"UTM meters", LengthUnit::METERS},
                                                                        {"UTM feet", LengthUnit::FEET},
                                                                        {"UTM US S. Feet", LengthUnit::US_FEET}}};

}  // namespace kuv

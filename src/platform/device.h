// The device that the logger runs on: its screen, its serial ports and its storage.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace kuv::platform {

// The ports are COM1 to COM18.
inline constexpr int kLastComNumber = 18;

struct Device {
  Size screen{480, 640};
  std::map<int, std::string> ports;  // by COM number

  // A port that is not named is /dev/ttyUSB(n-1).
  std::string PortPath(int comNumber) const;
};

// Reads the text of a device.ini. Each bad line gets one message in `complaints` and changes nothing.
Device ParseDevice(std::istream& text, std::string_view fileName, std::ostream& complaints);

// From $XDG_CONFIG_HOME/kuv/device.ini, read once.
const Device& ThisDevice();

// $XDG_DATA_HOME/kuv.
std::filesystem::path StorageRoot();

// Where a path of the device, written with backslashes, lies on the host.
std::filesystem::path StoragePath(std::string_view devicePath);

}  // namespace kuv::platform

/*
 * Turns the text of device.ini into a Device and finds the host folders for settings and storage.
 * ParseDevice hands each trimmed line to TakeLine, which passes it on by the section last seen; a
 * complaint travels back as text, and an empty one means that the line was taken or skipped.
 * ThisDevice keeps the result for the whole run.
 */
#include "platform/device.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

namespace kuv::platform {
namespace {

// The smallest screen is the one that the layouts are drawn for; the largest keeps the pixels affordable.
constexpr int kLeastShortSide = 240;
constexpr int kLeastLongSide = 320;
constexpr int kLongestSide = 4096;

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  // In a text of blanks alone nothing is found, and min() keeps the cut within the text. Below,
  // npos + 1 wraps to 0, which gives an empty result.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "480px" is refused, as are an empty text and a number too
  // large for an int.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Each of these returns what is wrong with the line, or nothing when it was taken.
std::string_view TakeScreenLine(Device& device, std::string_view key, std::string_view value) {
  if (key != "size") return "the only key of [screen] is size";
  const std::size_t cross = value.find('x');
  const int width = WholeNumber(value.substr(0, cross)).value_or(0);
  const int height = cross == std::string_view::npos ? 0 : WholeNumber(value.substr(cross + 1)).value_or(0);
  // Either orientation will do, so the sides are judged by length: 320x240 passes, but 300x300
  // fails because its longer side is below 320. A side that could not be read counts as 0 and
  // fails here too.
  const auto [shorter, longer] = std::minmax(width, height);
  if (shorter < kLeastShortSide || longer < kLeastLongSide || longer > kLongestSide)
    return "expected a size from 240x320 to 4096x4096";
  device.screen = {width, height};
  return {};
}

std::string_view TakePortLine(Device& device, std::string_view key, std::string_view value) {
  const int number = key.starts_with("COM") ? WholeNumber(key.substr(3)).value_or(0) : 0;
  if (number < 1 || number > kLastComNumber) return "expected a port from COM1 to COM18";
  if (value.empty()) return "expected the path of a serial device";
  // Stores a copy, since the value points into the line buffer that ParseDevice reuses. A later
  // line for the same port replaces it.
  device.ports[number] = value;
  return {};
}

std::string_view TakeLine(Device& device, std::string& section, std::string_view line) {
  if (line.empty() || line.starts_with(';') || line.starts_with('#')) return {};
  if (line.starts_with('[')) {
    // Kept even when the name is unknown, so that the lines beneath are refused and not taken for
    // the section before.
    section = line;
    return line == "[screen]" || line == "[ports]" ? "" : "the sections are [screen] and [ports]";
  }
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return "expected key=value";
  const std::string_view key = Trim(line.substr(0, equals));
  const std::string_view value = Trim(line.substr(equals + 1));
  if (section == "[screen]") return TakeScreenLine(device, key, value);
  if (section == "[ports]") return TakePortLine(device, key, value);
  return "not under [screen] or [ports]";
}

std::filesystem::path UserFolder(const char* variable, const char* belowHome) {
  const char* folder = std::getenv(variable);
  // A variable that is set but empty counts as unset. With neither it nor HOME, the folder lies
  // below the current directory.
  if (folder != nullptr && *folder != '\0') return std::filesystem::path(folder) / "kuv";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / belowHome / "kuv";
}

}  // namespace

std::string Device::PortPath(int comNumber) const {
  const auto named = ports.find(comNumber);
  return named != ports.end() ? named->second : "/dev/ttyUSB" + std::to_string(comNumber - 1);
}

Device ParseDevice(std::istream& text, std::string_view fileName, std::ostream& complaints) {
  Device device;
  std::string section;
  std::string line;
  // A file that could not be opened yields no lines, so the defaults stand without a complaint.
  for (int number = 1; std::getline(text, line); ++number) {
    const std::string_view fault = TakeLine(device, section, Trim(line));
    if (!fault.empty())
      complaints << "kuv: " << fileName << ':' << number << ": ignoring \"" << Trim(line) << "\": " << fault << '\n';
  }
  return device;
}

const Device& ThisDevice() {
  static const Device device = [] {
    const std::filesystem::path path = UserFolder("XDG_CONFIG_HOME", ".config") / "device.ini";
    std::ifstream text(path);
    return ParseDevice(text, path.native(), std::cerr);
  }();
  return device;
}

std::filesystem::path StorageRoot() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

std::filesystem::path StoragePath(std::string_view devicePath) {
  std::string relative(devicePath);
  std::ranges::replace(relative, '\\', '/');
  // relative_path() drops a leading slash; otherwise joining an absolute path would discard the
  // storage root. "\Data\a.txt" thus becomes Data/a.txt below it.
  return StorageRoot() / std::filesystem::path(relative).relative_path();
}

}  // namespace kuv::platform

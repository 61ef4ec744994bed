// A device for the logger to run on: storage, a device.ini and four serial ports, all in one folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bench/pseudo_terminal.h"

namespace kuv::bench {

class BenchDevice {
 public:
  BenchDevice(const std::filesystem::path& folder, const std::string& screenSize);

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path Storage() const { return folder_ / "kuv"; }

  // The variables, as NAME=value, that make a logger use this device.
  std::vector<std::string> Environment() const;

  // In the order of their names.
  std::vector<std::filesystem::path> DataFiles() const;

 private:
  const std::filesystem::path folder_;

 public:
  PseudoTerminal instrument;  // COM1
  PseudoTerminal gps;         // COM2
  PseudoTerminal output;      // COM3
  PseudoTerminal marker;      // COM4
};

std::string ReadFile(const std::filesystem::path& path);

// A new folder for temporary files, which goes with everything in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace kuv::bench

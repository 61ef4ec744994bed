/*
 * Lays out a device in one folder: a device.ini, and the four pseudo-terminals that it lists as
 * COM ports. The variables from Environment() lead a logger to that folder, and DataFiles() then
 * finds what it stored there. ScratchFolder makes a temporary folder and removes it again.
 */
#include "bench/bench_device.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kuv::bench {
namespace {

namespace fs = std::filesystem;

// Runs while folder_ is initialised, ahead of the terminals, whose paths lie in the ports folder.
// An absolute path also holds for a process with another working directory.
fs::path Prepared(const fs::path& folder) {
  fs::create_directories(folder / "config/kuv");
  fs::create_directories(folder / "ports");
  return fs::absolute(folder);
}

}  // namespace

BenchDevice::BenchDevice(const fs::path& folder, const std::string& screenSize)
    : folder_(Prepared(folder)),
      instrument(folder_ / "ports/instrument"),
      gps(folder_ / "ports/gps"),
      output(folder_ / "ports/output"),
      marker(folder_ / "ports/marker") {
  std::ofstream description(folder_ / "config/kuv/device.ini");
  description << "[screen]\nsize=" << screenSize << "\n[ports]\n";
  int number = 0;
  for (const PseudoTerminal* port : {&instrument, &gps, &output, &marker})
    description << "COM" << ++number << '=' << port->Path().string() << '\n';
}

std::vector<std::string> BenchDevice::Environment() const {
  return {"XDG_DATA_HOME=" + folder_.string(), "XDG_CONFIG_HOME=" + (folder_ / "config").string()};
}

std::vector<fs::path> BenchDevice::DataFiles() const {
  std::vector<fs::path> files;
  // Takes the error when the folder does not exist, so that the list comes out empty instead.
  std::error_code missing;
  for (const auto& entry : fs::recursive_directory_iterator(Storage() / "My Documents", missing))
    if (entry.path().parent_path().filename().string().starts_with("DATAKUV")) files.push_back(entry.path());
  std::ranges::sort(files);
  return files;
}

std::string ReadFile(const fs::path& path) {
  std::ostringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

ScratchFolder::ScratchFolder() {
  std::string name = fs::temp_directory_path() / "kuv-XXXXXX";
  // mkdtemp() writes the name that it chose over the Xs.
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace kuv::bench

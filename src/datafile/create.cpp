/*
 * Asks the operator for the name of a new data file and begins it with its opening records.
 * CreateDataFile has AskForNewFile repeat the dialog until there is a free name or a cancel, then
 * hands the path to BeginDataFile, which opens the file and calls WriteOpeningRecords back. The
 * order matters, because the record writers append through gDataFile and write nothing until
 * BeginDataFile has set its path.
 */
#include "datafile/create.h"

#include "core/models.h"
#include "core/numbers.h"
#include "core/run_state.h"
#include "core/services.h"
#include "core/text.h"
#include "datafile/data_file.h"
#include "datafile/file_header.h"
#include "datafile/writers.h"
#include "platform/device.h"
#include "platform/dialog.h"

namespace kuv {
namespace {

namespace fs = std::filesystem;

// As the device writes it.
std::string DeviceDataFolder() {
  constexpr std::array kRoots = {"C_DRIVE", "Storage", "My Documents"};
  return std::string("\\") + kRoots.at(Index(gBuildOptions.storageKind)) + "\\" + std::string(ThisModel().dataFolder);
}

fs::path DataFolder() { return platform::StoragePath(DeviceDataFolder()); }

// A run without the instrument records positions only, whatever the model.
std::string Extension() { return std::string(gSettings.instrumentEnabled ? ThisModel().extension : "PXY"); }

std::string FilterLabel() {
  return std::string(gSettings.instrumentEnabled ? ThisModel().filterName : "KUVPXY") + " Files (*." + Extension() +
         ")";
}

std::optional<fs::path> AskForNewFile() {
  constexpr int kBeforeWarningMs = 10;  // lets the file dialog leave the screen
  while (true) {
    // Made before each dialog, which opens in this folder.
    platform::MakeDirectory(DataFolder());
    std::optional<fs::path> path = platform::ChooseFileToSave({.caption = "Create Data File",
                                                               .filterLabel = FilterLabel(),
                                                               .extensions = {Extension()},
                                                               .directory = DataFolder(),
                                                               .name = MakeDefaultDataFileName()});
    if (!path) return path;
    if (platform::NameTaken(*path)) {
      DelayMs(kBeforeWarningMs);
      platform::ShowMessage("The file already exisits. Please enter another name", "WARNING", platform::Icon::WARNING);
      // The run can end while the warning is up. Without this test the loop would open another
      // dialog for it.
      if (!gLogging.loggingActive) return std::nullopt;
      continue;
    }
    // A mistyped folder is simply asked for again. A data folder that cannot be made is a failure to report.
    if (platform::PathExists(path->parent_path()) || !platform::PathExists(DataFolder())) return path;
  }
}

// A failure stops the records after it, and BeginDataFile then removes the file.
bool WriteOpeningRecords() { return WriteFileHeaderRecords() && WriteLineHeaderRecords() && WriteTimeRecord(); }

}  // namespace

std::string MakeDefaultDataFileName() {
  const platform::LocalTime now = platform::LocalNow();
  const std::string hour = Format("%02d%02d%02d", now.month, now.day, now.hour);
  std::string fileName;
  // Month 3, day 7 and hour 9 give 030709, and if the file with A is there the result is 030709B.
  // The test includes the extension but the result leaves it off, so a file of another extension
  // does not use up the letter.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    fileName = hour + letter + "." + Extension();
    if (!platform::NameTaken(DataFolder() / fileName)) return hour + letter;
  }
  // After the loop fileName still holds the 'Z' name, extension included.
  return DeviceDataFolder() + "\\" + fileName;
}

bool CreateDataFile() {
  const std::optional<fs::path> path = AskForNewFile();
  if (!path) return false;
  if (BeginDataFile(*path, WriteOpeningRecords)) return true;
  platform::ShowMessage("Cannot create data file", "FILE ERROR", platform::Icon::WARNING);
  return false;
}

}  // namespace kuv

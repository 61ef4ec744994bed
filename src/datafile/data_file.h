// The open survey data file. Only the user-interface thread uses it.
//
// The file holds whole records at every moment. A write, reopening or sync that fails sets `failed` and posts
// UM_DATA_FILE_ERROR, on which the logging window stops recording and tells the operator.
#pragma once

#include <atomic>
#include <filesystem>
#include <span>
#include <string>

#include "platform/clock.h"
#include "platform/file.h"

namespace kuv {

struct DataFile {
  platform::File handle;
  std::filesystem::path path;  // empty unless the run has a file
  std::string baseName;
  platform::Tick loggingStartTick = 0;  // of the last Go
  int jwxItemCount = 0;
  int wjkItemCount = 0;
  std::atomic<bool> failed = false;  // and the operator has yet to be told
};

inline DataFile gDataFile;

inline bool HasDataFile() { return !gDataFile.path.empty(); }

// Makes a file that does not exist yet the run's data file, and has `writeHeader` begin it.
// When that fails, nothing is left behind and nothing is posted.
bool BeginDataFile(const std::filesystem::path& path, bool (*writeHeader)());

// Lets go of the file and opens it again by its name, which also picks up a card that was out for a while.
bool ReopenDataFile();

void CloseDataFile();

// One write for each record. False when the run has no file or a record could not be written; the records of
// one call belong together, so none of them is then left in the file.
bool AppendRecords(std::span<const std::string> records);
bool AppendRecord(const std::string& record);

}  // namespace kuv

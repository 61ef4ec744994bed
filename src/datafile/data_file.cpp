#include "datafile/data_file.h"

#include "core/build_options.h"
#include "core/text.h"
#include "core/windows.h"

namespace kuv {
namespace {

// May run on the syncing thread.
void NoteFailure() {
  if (!gDataFile.failed.exchange(true)) gAppWindows.logging.Post({UM_DATA_FILE_ERROR});
}

}  // namespace

bool BeginDataFile(const std::filesystem::path& path, bool (*writeHeader)()) {
  gDataFile.handle = platform::File::CreateNew(path, NoteFailure);
  if (!gDataFile.handle.IsOpen()) return false;
  gDataFile.path = path;
  const std::string name = path.filename().string();
  gDataFile.baseName = ToAscii(name.substr(0, name.find('.')));
  if (writeHeader()) return true;

  CloseDataFile();
  platform::RemoveFile(path);
  gDataFile.failed = false;
  return false;
}

bool ReopenDataFile() {
  gDataFile.handle = platform::File::OpenToAppend(gDataFile.path, NoteFailure);
  // A card that is pulled in the middle of a write can come back with part of a record.
  const std::int64_t size = gDataFile.handle.Size();
  const std::int64_t torn = size % gBuildOptions.recordLength;
  if (torn != 0 && !gDataFile.handle.Truncate(size - torn)) gDataFile.handle.Close();
  if (!gDataFile.handle.IsOpen()) NoteFailure();
  return gDataFile.handle.IsOpen();
}

void CloseDataFile() {
  gDataFile.handle.Close();
  gDataFile.path.clear();
}

bool AppendRecords(std::span<const std::string> records) {
  if (!HasDataFile() || (!gDataFile.handle.IsOpen() && !ReopenDataFile())) return false;
  std::int64_t written = 0;
  for (const std::string& record : records) {
    if (!gDataFile.handle.Append(record)) {
      if (written > 0) gDataFile.handle.Truncate(gDataFile.handle.Size() - written);
      // Whatever went wrong, the next record starts from a fresh opening.
      gDataFile.handle.Close();
      NoteFailure();
      return false;
    }
    written += std::ssize(record);
  }
  return true;
}

bool AppendRecord(const std::string& record) { return AppendRecords({&record, 1}); }

}  // namespace kuv

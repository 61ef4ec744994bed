// Files that survive a pulled card or a flat battery as well as they can.
//
// Appending is one unbuffered write. A thread of this layer brings what was appended to the medium within a
// second, and once more after Close, so that no caller waits for a slow card.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace kuv::platform {

struct OpenFile;

// Every call on a closed file does nothing and reports failure.
class File {
 public:
  // Runs on the syncing thread when appended data did not reach the medium.
  using SyncFailure = std::function<void()>;

  static File OpenToRead(const std::filesystem::path& path);
  static File CreateNew(const std::filesystem::path& path, SyncFailure onSyncFailure);
  static File OpenToAppend(const std::filesystem::path& path, SyncFailure onSyncFailure);  // made when missing

  File() = default;
  File(File&&) = default;
  File& operator=(File&&) = default;
  ~File() = default;

  bool IsOpen() const { return file_ != nullptr; }
  void Close() { file_.reset(); }

  std::int64_t Size() const;

  // Returns the number of bytes read: fewer than asked for at the end of the file and after an error.
  std::size_t ReadAt(std::int64_t offset, std::span<char> bytes) const;

  // Adds all of the bytes at the end of the file or, cutting off what a short write left, none of them.
  bool Append(std::string_view bytes);

  bool Truncate(std::int64_t length);

 private:
  static File Open(const std::filesystem::path& path, int flags, SyncFailure onSyncFailure);

  std::shared_ptr<OpenFile> file_;
};

// Leaves either the old contents or the new ones, whatever happens meanwhile. Says on stderr why it failed.
bool ReplaceFile(const std::filesystem::path& path, std::string_view contents);

// Makes the missing parents too. An existing directory is no error.
bool MakeDirectory(const std::filesystem::path& path);

// Sorted by name, without hidden entries; empty when the directory cannot be read.
std::vector<std::filesystem::path> ListDirectory(const std::filesystem::path& path);

bool PathExists(const std::filesystem::path& path);
void RemoveFile(const std::filesystem::path& path);

// As on the device's storage, where a name is taken by any name that differs from it only in case.
bool NameTaken(const std::filesystem::path& path);

// Waits until everything appended so far has been synced.
void FinishSyncing();

}  // namespace kuv::platform

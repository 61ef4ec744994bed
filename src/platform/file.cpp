/*
 * Appends go straight to the file, and one background thread syncs them later in batches. Open
 * puts the descriptor in a shared OpenFile; Append hands a share of it to the Syncer, whose mutex
 * guards the list and the finishing flag. ReplaceFile syncs on the calling thread instead: draft,
 * rename, then folder. Code that ends the process without running destructors must call
 * FinishSyncing first.
 */
#include "platform/file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/descriptor.h"
#include "platform/file_calls.h"

namespace kuv::platform {

struct OpenFile {
  Descriptor descriptor;
  File::SyncFailure onSyncFailure;
  std::filesystem::path unsyncedFolder;  // holds the file's name; cleared by the first sync
};

namespace {

// Leaves the other half of the promised second to the medium.
constexpr std::chrono::milliseconds kSyncDelay(500);

// A new or renamed file's name is part of its folder's data, which syncing the file alone need not
// bring to the medium.
void SyncFolder(const std::filesystem::path& folder) {
  const Descriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (descriptor) fsync(descriptor.Get());
}

// Once the file is queued, only the syncing thread touches the folder's path, so it needs no lock.
void Sync(OpenFile& file) {
  if (CurrentFileCalls().Sync(file.descriptor.Get()) != 0 && file.onSyncFailure) file.onSyncFailure();
  if (!file.unsyncedFolder.empty()) SyncFolder(std::exchange(file.unsyncedFolder, {}));
}

// Shares in each file with unsynced data, so a closed file's descriptor lives until its last sync.
class Syncer {
 public:
  ~Syncer() { Finish(); }

  void Add(const std::shared_ptr<OpenFile>& file) {
    const std::lock_guard lock(mutex_);
    // A waiting file needs no second entry, as the coming sync takes in all that was written
    // before it. One that Run has already taken is queued anew.
    if (std::ranges::find(unsynced_, file) != unsynced_.end()) return;
    unsynced_.push_back(file);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    changed_.notify_one();
  }

  void Finish() {
    if (!thread_.joinable()) return;
    SetFinishing(true);
    thread_.join();
    // Left set, the flag would make the next thread end after its first batch, and Add, finding it
    // still joinable, would start no other.
    SetFinishing(false);
  }

 private:
  void SetFinishing(bool finishing) {
    const std::lock_guard lock(mutex_);
    finishing_ = finishing;
    changed_.notify_one();
  }

  void Run() {
    std::unique_lock lock(mutex_);
    while (!finishing_ || !unsynced_.empty()) {
      changed_.wait(lock, [this] { return finishing_ || !unsynced_.empty(); });
      // Add's notifications do not cut this wait short, only finishing does: appends at 0, 100 and
      // 400 ms share one sync at about 500 ms.
      changed_.wait_for(lock, kSyncDelay, [this] { return finishing_; });
      std::vector<std::shared_ptr<OpenFile>> files = std::exchange(unsynced_, {});
      lock.unlock();
      for (const auto& file : files) Sync(*file);
      // Drops the shares before the lock is taken again, so that the last one of a closed file is
      // released outside it.
      files.clear();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::shared_ptr<OpenFile>> unsynced_;
  bool finishing_ = false;
  std::thread thread_;
};

Syncer& TheSyncer() {
  static Syncer syncer;
  return syncer;
}

bool WriteWhole(const std::filesystem::path& path, std::string_view contents) {
  FileCalls& calls = CurrentFileCalls();
  const Descriptor file(calls.Open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC));
  // A short write does not set errno, so this value stands after one, while a failed open keeps
  // its own reason.
  errno = file ? ENOSPC : errno;  // what a short write means
  return file && calls.Write(file.Get(), contents.data(), contents.size()) == std::ssize(contents) &&
         calls.Sync(file.Get()) == 0;
}

}  // namespace

File File::Open(const std::filesystem::path& path, int flags, SyncFailure onSyncFailure) {
  // Without O_NONBLOCK, picking a pipe or a device in the file dialog would hang the program.
  Descriptor descriptor(CurrentFileCalls().Open(path.c_str(), flags | O_NONBLOCK));
  File file;
  if (descriptor)
    file.file_ =
        std::make_shared<OpenFile>(OpenFile{std::move(descriptor), std::move(onSyncFailure), path.parent_path()});
  return file;
}

File File::OpenToRead(const std::filesystem::path& path) { return Open(path, O_RDONLY, nullptr); }

File File::CreateNew(const std::filesystem::path& path, SyncFailure onSyncFailure) {
  return Open(path, O_RDWR | O_APPEND | O_CREAT | O_EXCL, std::move(onSyncFailure));
}

File File::OpenToAppend(const std::filesystem::path& path, SyncFailure onSyncFailure) {
  return Open(path, O_RDWR | O_APPEND | O_CREAT, std::move(onSyncFailure));
}

std::int64_t File::Size() const {
  struct stat status {};
  return file_ && fstat(file_->descriptor.Get(), &status) == 0 ? status.st_size : 0;
}

std::size_t File::ReadAt(std::int64_t offset, std::span<char> bytes) const {
  if (!file_) return 0;
  const ssize_t count = pread(file_->descriptor.Get(), bytes.data(), bytes.size(), offset);
  return count < 0 ? 0 : static_cast<std::size_t>(count);
}

bool File::Append(std::string_view bytes) {
  if (!file_) return false;
  const std::ptrdiff_t written = CurrentFileCalls().Write(file_->descriptor.Get(), bytes.data(), bytes.size());
  const bool whole = written == std::ssize(bytes);
  // Size already counts the partial write: with 1000 bytes before and 120 of 300 written it gives
  // 1120, and the cut goes back to 1000.
  if (!whole && written > 0) Truncate(Size() - written);
  if (written > 0) TheSyncer().Add(file_);
  return whole;
}

bool File::Truncate(std::int64_t length) {
  return file_ && CurrentFileCalls().Truncate(file_->descriptor.Get(), length) == 0;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view contents) {
  const std::filesystem::path draft = path.native() + ".new";
  // The draft lies in the same folder because a rename cannot cross file systems. WriteWhole has
  // synced it by now, so the name does not pass to contents that are still on their way.
  if (WriteWhole(draft, contents) && CurrentFileCalls().Rename(draft.c_str(), path.c_str()) == 0) {
    SyncFolder(path.parent_path());
    return true;
  }
  // Fetched before RemoveFile, which may change errno.
  const std::string reason = std::generic_category().message(errno);
  std::cerr << "kuv: cannot save " << path.native() << ": " << reason << '\n';
  RemoveFile(draft);
  return false;
}

bool MakeDirectory(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  return !error;
}

std::vector<std::filesystem::path> ListDirectory(const std::filesystem::path& path) {
  Descriptor descriptor(CurrentFileCalls().Open(path.c_str(), O_RDONLY | O_DIRECTORY));
  const std::unique_ptr<DIR, int (*)(DIR*)> directory(descriptor ? fdopendir(descriptor.Get()) : nullptr, closedir);
  if (!directory) return {};
  // From here closedir closes the descriptor. Had fdopendir failed, it would still belong to
  // Descriptor.
  descriptor.Release();
  std::vector<std::filesystem::path> entries;
  while (const dirent* entry = readdir(directory.get()))
    if (entry->d_name[0] != '.') entries.push_back(path / entry->d_name);
  std::ranges::sort(entries);
  return entries;
}

bool PathExists(const std::filesystem::path& path) {
  std::error_code error;
  // Looks at a link itself, so a dangling one counts as existing.
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

bool NameTaken(const std::filesystem::path& path) {
  if (PathExists(path)) return true;
  const auto folded = [](std::string name) {
    // Folds ASCII letters alone: Log.TXT takes the name log.txt, but Ä and ä stay different.
    std::ranges::transform(name, name.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return name;
  };
  const std::string wanted = folded(path.filename().string());
  std::error_code error;
  for (std::filesystem::directory_iterator entry(path.parent_path(), error), end; !error && entry != end;
       entry.increment(error))
    if (folded(entry->path().filename().string()) == wanted) return true;
  return false;
}

void RemoveFile(const std::filesystem::path& path) { unlink(path.c_str()); }

void FinishSyncing() { TheSyncer().Finish(); }

}  // namespace kuv::platform

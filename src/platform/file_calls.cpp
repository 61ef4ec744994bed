/*
 * Forwards to the system through a replaceable pointer, atomic because the syncing thread reads it
 * too.
 */
#include "platform/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace kuv::platform {
namespace {

FileCalls gHostCalls;
std::atomic<FileCalls*> gCalls = &gHostCalls;

}  // namespace

// The mode matters only with O_CREAT, and the umask narrows it.
int FileCalls::Open(const char* path, int flags) { return open(path, flags | O_CLOEXEC, 0666); }

std::ptrdiff_t FileCalls::Write(int fd, const char* bytes, std::size_t count) { return write(fd, bytes, count); }

int FileCalls::Truncate(int fd, std::int64_t length) { return ftruncate(fd, length); }

int FileCalls::Sync(int fd) { return fdatasync(fd); }

int FileCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }

FileCalls& CurrentFileCalls() { return *gCalls; }

// Keeps the address, so the object must outlive every later file call.
void ReplaceFileCalls(FileCalls& calls) { gCalls = &calls; }

}  // namespace kuv::platform

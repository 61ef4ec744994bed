// A child process, which does not outlive its handle or its parent.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kuv::bench {

// Of all the threads of any process, so far.
double CpuSecondsOf(pid_t process);

class Process {
 public:
  // `environment` is added to this process's own. `passedFd` stays open in the child.
  Process(const std::vector<std::string>& command, const std::vector<std::string>& environment, int passedFd = -1);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t Id() const { return id_; }
  void Signal(int signal) const;

  // As a shell reports it: 128 and the signal for a process that was killed. Nothing while it runs.
  std::optional<int> ExitCode();
  int Wait();

  // True when every thread sleeps and none has run between two looks, so that no work is under way.
  bool IsAtRest() const;

  // The threads that the program started itself. Qt names its own, and its pool ends idle ones after 30 s.
  int ThreadCount() const;
  int DescriptorCount() const;
  double CpuSeconds() const;
  double ResidentMegabytes() const;
  double PeakResidentMegabytes() const;

 private:
  std::optional<int> Reap(int options);
  double StatusMegabytes(std::string_view label) const;

  pid_t id_;
  std::optional<int> exitCode_;
};

}  // namespace kuv::bench

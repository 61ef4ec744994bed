/*
 * Starts a child with fork and exec, and learns about its threads, descriptors and memory from
 * /proc. ExitCode and Wait both go through Reap, which stores the exit code once. From then on
 * Signal does nothing, since the kernel may give the id to another process. The destructor kills
 * and then reaps, so that no zombie stays behind.
 */
#include "bench/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <filesystem>

#include "bench/bench_device.h"
#include "core/text.h"

namespace kuv::bench {
namespace {

namespace fs = std::filesystem;

// The pointers lead into the strings themselves, so `texts` must outlive them unchanged. exec
// needs the null at the end.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::vector<fs::path> Entries(pid_t id, const char* folder) {
  std::error_code gone;
  std::vector<fs::path> entries;
  // The process or a thread may vanish during the listing. The error code then ends the loop
  // without an exception, and what was found so far is returned.
  for (fs::directory_iterator entry(fs::path("/proc") / std::to_string(id) / folder, gone);
       !gone && entry != end(entry); entry.increment(gone))
    entries.push_back(entry->path());
  return entries;
}

std::string_view After(std::string_view report, std::string_view label) {
  const std::size_t found = report.find(label);
  return found == std::string_view::npos ? std::string_view() : report.substr(found + label.size());
}

// How often each thread has gone to sleep. Nothing when one of them is awake.
std::optional<std::vector<int>> SleepCounts(pid_t id) {
  std::vector<int> counts;
  for (const fs::path& thread : Entries(id, "task")) {
    const std::string status = ReadFile(thread / "status");
    // A thread in "(disk sleep)" does not match and so counts as awake.
    if (!Contains(status, "(sleeping)") && !Contains(status, "(zombie)")) return std::nullopt;
    // The newline keeps the match off the "nonvoluntary_ctxt_switches:" line, which ends in the
    // same words.
    counts.push_back(ParseInt(After(status, "\nvoluntary_ctxt_switches:")));
  }
  return counts;
}

}  // namespace

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment, int passedFd) {
  std::vector<std::string> words = command;
  // Of two settings of a variable the first counts.
  std::vector<std::string> variables(environment.rbegin(), environment.rend());
  for (char** inherited = environ; *inherited != nullptr; ++inherited) variables.emplace_back(*inherited);
  // Built before fork(), because in the child of a process with several threads an allocation
  // could wait forever for a lock that another thread held.
  const std::vector<char*> argv = Pointers(words);
  const std::vector<char*> envp = Pointers(variables);

  id_ = fork();
  if (id_ < 0) throw std::runtime_error("cannot start " + command.front());
  if (id_ > 0) return;
  // The signal comes when the thread that forked ends, even if the rest of the parent lives on.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // Clears close-on-exec in the child only; the parent's descriptor keeps it.
  if (passedFd >= 0) fcntl(passedFd, F_SETFD, 0);
  execvpe(argv[0], argv.data(), envp.data());
  // Leaves without running the parent's exit handlers or flushing its copied buffers. 127 is a
  // shell's code for a command that was not found.
  _exit(127);
}

Process::~Process() {
  Signal(SIGKILL);
  Wait();
}

void Process::Signal(int signal) const {
  if (!exitCode_) kill(id_, signal);
}

std::optional<int> Process::Reap(int options) {
  int status = 0;
  // With WNOHANG, waitpid returns 0 for a running child and nothing is stored. A child killed by
  // SIGKILL gives 128 + 9 = 137.
  if (!exitCode_ && waitpid(id_, &status, options) == id_)
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return exitCode_;
}

std::optional<int> Process::ExitCode() { return Reap(WNOHANG); }

int Process::Wait() { return Reap(0).value_or(-1); }

bool Process::IsAtRest() const {
  const auto first = SleepCounts(id_);
  // Whole lists are compared, so a thread that was added or has gone also counts as activity.
  return first && first == SleepCounts(id_);
}

int Process::ThreadCount() const {
  const std::string program = ReadFile("/proc/" + std::to_string(id_) + "/comm");
  return static_cast<int>(std::ranges::count_if(
      Entries(id_, "task"), [&program](const fs::path& thread) { return ReadFile(thread / "comm") == program; }));
}

int Process::DescriptorCount() const { return static_cast<int>(Entries(id_, "fd").size()); }

double CpuSecondsOf(pid_t process) {
  clockid_t clock = 0;
  timespec used{};
  if (clock_getcpuclockid(process, &clock) == 0) clock_gettime(clock, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double Process::CpuSeconds() const { return CpuSecondsOf(id_); }

double Process::ResidentMegabytes() const { return StatusMegabytes("VmRSS:"); }

double Process::PeakResidentMegabytes() const { return StatusMegabytes("VmHWM:"); }

double Process::StatusMegabytes(std::string_view label) const {
  // The kernel reports kB: 51200 becomes 50.
  return ParseDouble(After(ReadFile("/proc/" + std::to_string(id_) + "/status"), label)) / 1024;
}

}  // namespace kuv::bench

/*
 * Formats results as a Markdown table, and describes the machine and its load from uname and
 * /proc.
 */
#include "bench/benchmark/table.h"

#include <sys/utsname.h>

#include <thread>

#include "bench/bench_device.h"
#include "core/text.h"

namespace kuv::bench {
namespace {

// What was not measured stays blank, so that it can't be taken for a miss.
std::string Verdict(const std::optional<bool>& met) {
  if (!met) return "";
  return *met ? "yes" : "**no**";
}

// Gives the rest of the line after the label's first occurrence, without the colon and blanks
// between: "MemTotal:   16777216 kB" gives "16777216 kB". An absent label gives an empty string.
std::string LineAfter(const std::string& text, std::string_view label) {
  const std::size_t found = text.find(label);
  if (found == std::string::npos) return "";
  const std::size_t start = text.find_first_not_of(" \t:", found + label.size());
  return text.substr(start, text.find('\n', start) - start);
}

}  // namespace

void PrintTable(std::ostream& out, const std::vector<Row>& rows) {
  out << "| | to reach | measured | reached |\n|---|---|---|---|\n";
  for (const Row& row : rows)
    out << "| " << row.what << " | " << row.target << " | " << row.measured << " | " << Verdict(row.met) << " |\n";
}

std::string ThisMachine() {
  utsname system{};
  uname(&system);
  // The kernel counts in kB, so two divisions by 1024 make GB: 16777216 becomes 16.
  const double memoryGb = ParseDouble(LineAfter(ReadFile("/proc/meminfo"), "MemTotal")) / 1024 / 1024;
  return Format("%s, %u cores, %.0f GB, %s %s", LineAfter(ReadFile("/proc/cpuinfo"), "model name").c_str(),
                std::thread::hardware_concurrency(), memoryGb, system.sysname, system.release);
}

double LoadAverage() { return ParseDouble(ReadFile("/proc/loadavg")); }

}  // namespace kuv::bench

// The benchmark's table, as Markdown, so that it can go into a document as it stands.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kuv::bench {

struct Row {
  std::string what;
  std::string target;
  std::string measured;
  std::optional<bool> met;  // nothing where nothing was measured
};

void PrintTable(std::ostream& out, const std::vector<Row>& rows);

// Processor, cores, memory and system, in one line.
std::string ThisMachine();

// Of the last minute: how many processes, on average, were running or waiting to run. Timings suffer once it nears
// the number of cores.
double LoadAverage();

}  // namespace kuv::bench

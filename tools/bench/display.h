// The X display that the program's window goes to: the one the benchmark was started on, or an Xvfb of its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bench/process.h"

namespace kuv::bench {

class Display {
 public:
  enum class Server { GIVEN_OR_OWN, OWN };

  // Throws when there is no display and no Xvfb can be started. Its own unless `server` allows the one that DISPLAY
  // names.
  explicit Display(const std::string& screenSize, Server server = Server::GIVEN_OR_OWN);

  // What a program needs in its environment to open its window here.
  std::vector<std::string> Environment() const;

  // As DISPLAY gives it.
  const std::string& Name() const { return name_; }

  // The CPU that the X server has spent so far. Throws when the server is not on this machine.
  double ServerCpuSeconds() const;

  // As the table's notes give it.
  std::string Description() const;

 private:
  std::string name_;
  std::optional<Process> server_;
};

}  // namespace kuv::bench

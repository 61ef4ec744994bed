// The main function of a bench program.
#pragma once

#include <exception>
#include <iostream>
#include <span>

namespace kuv::bench {

// Gives `run` the arguments after the program's name. What it throws goes to stderr, and the exit code is then 1.
template <typename Run>
int RunMain(const char* name, int count, char** arguments, Run run) {
  try {
    return run(std::span(arguments, count).subspan(1));
  } catch (const std::exception& failure) {
    std::cerr << name << ": " << failure.what() << '\n';
    return 1;
  }
}

}  // namespace kuv::bench

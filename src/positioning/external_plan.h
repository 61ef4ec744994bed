// How many of a file's positions a load keeps, by the memory that the device has free.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kuv {

struct LoadPlan {
  std::int64_t total = 0;  // of the positions that the file may hold
  std::int64_t kept = 0;
  int everyN = 1;  // the first position and every N-th after it
};

// All of them when they fit, and otherwise every N-th, N being the smallest step from 2 up that leaves fewer than
// fit. Nothing when even every 9999th is too many.
std::optional<LoadPlan> PlanLoad(std::int64_t total, std::int64_t freeMemory);

// What the operator is told before the load.
std::string PlanMessage(const LoadPlan& plan);

}  // namespace kuv

// Waiting for a condition, never for a fixed time.
#pragma once

#include <chrono>
#include <thread>

namespace kuv::bench {

// Only a failure waits this long, so it can be generous enough for a sanitizer on a busy machine.
inline constexpr int kPatienceMs = 30000;

// False when patience ran out first.
template <typename Condition>
[[nodiscard]] bool Eventually(Condition holds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return true;
}

}  // namespace kuv::bench

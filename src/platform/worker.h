// The inside of a Thread, for the calls that have to wait on its behalf. Private to the platform layer.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "platform/descriptor.h"

namespace kuv::platform {

// Guards every hand-over between threads. There are few of them, and none holds it for long.
extern std::mutex gHandOverMutex;

struct Worker {
  // Written under gHandOverMutex; atomic so that reading a byte need not take it.
  std::atomic<bool> suspended = false;
  std::atomic<bool> stopping = false;

  std::condition_variable changed;
  Doorbell stopBell;

  // Waits, with gHandOverMutex held, until `ready` holds and the thread is not parked. False when stopping.
  template <typename Predicate>
  bool Await(std::unique_lock<std::mutex>& lock, Predicate ready) {
    changed.wait(lock, [&] { return stopping || (!suspended && ready()); });
    return !stopping;
  }
};

// Null on a thread that no Thread started.
Worker* CurrentWorker();

}  // namespace kuv::platform

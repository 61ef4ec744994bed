// Worker threads that the user-interface thread can park and stop at any moment without waiting for them.
//
// Neither interrupts the worker: both take hold at its next call into this layer (a read, a send, a post, a
// wait or a sleep). A parked worker stands still there; a stopped one finds that the call fails at once.
#pragma once

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace kuv::platform {

struct Worker;

// Every call on a thread that was never started, or has been stopped, does nothing.
class Thread {
 public:
  enum class Begin { RUNNING, SUSPENDED };

  Thread() = default;
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;
  ~Thread() { Stop(); }

  // Stops the routine that ran before, if any.
  void Start(std::function<void()> routine, Begin begin = Begin::RUNNING);

  // A thread is either running or parked: one Resume undoes any number of Suspends.
  void Suspend();
  void Resume();

  // Cancels whatever the thread waits for, a send included, and joins it.
  void Stop();

 private:
  std::shared_ptr<Worker> worker_;
  std::thread thread_;
};

// Stays set until it is reset.
class Event {
 public:
  void Set();
  void Reset();

  // For worker threads. False when the thread is being stopped.
  bool Wait();

 private:
  bool set_ = false;
  std::vector<Worker*> waiters_;
};

// Parks a suspended thread. False when the calling thread is being stopped.
bool KeepRunning();

// Sleeps in real time, whatever clock is in place. False when the thread is being stopped.
bool Sleep(int milliseconds);

}  // namespace kuv::platform

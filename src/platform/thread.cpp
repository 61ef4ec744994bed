/*
 * Starts, parks and stops worker threads through flags in a Worker, one mutex shared by all, and a
 * condition variable for each worker. The controlling side changes a flag and notifies; the worker
 * finds its own Worker through a thread-local pointer and looks at the flags in KeepRunning, Sleep
 * and Event::Wait.
 */
#include "platform/thread.h"

#include <chrono>

#include "platform/message_queue.h"
#include "platform/show_drawing.h"
#include "platform/worker.h"

namespace kuv::platform {
namespace {

thread_local Worker* tWorker = nullptr;

// Changing the flag under the mutex keeps the notification from falling between a worker's test of
// its condition and the start of its wait.
void Signal(Worker& worker, std::atomic<bool>& flag, bool value) {
  const std::lock_guard lock(gHandOverMutex);
  flag = value;
  worker.changed.notify_one();
}

}  // namespace

std::mutex gHandOverMutex;

Worker* CurrentWorker() { return tWorker; }

void Thread::Start(std::function<void()> routine, Begin begin) {
  Stop();
  worker_ = std::make_shared<Worker>();
  worker_->suspended = begin == Begin::SUSPENDED;
  thread_ = std::thread([worker = worker_, routine = std::move(routine)] {
    tWorker = worker.get();
    if (KeepRunning()) routine();
  });
}

void Thread::Suspend() {
  if (worker_) Signal(*worker_, worker_->suspended, true);
}

void Thread::Resume() {
  if (worker_) Signal(*worker_, worker_->suspended, false);
}

void Thread::Stop() {
  if (!worker_) return;
  Signal(*worker_, worker_->stopping, true);
  worker_->stopBell.Ring();
  thread_.join();
  MessageQueue::Get().Forget(worker_.get());
  worker_.reset();
}

void Event::Set() {
  const std::lock_guard lock(gHandOverMutex);
  set_ = true;
  for (Worker* waiter : waiters_) waiter->changed.notify_one();
}

void Event::Reset() {
  const std::lock_guard lock(gHandOverMutex);
  set_ = false;
}

bool Event::Wait() {
  std::unique_lock lock(gHandOverMutex);
  // Joining the list and testing the event happen under one lock, so a Set either comes before the
  // test or finds this worker listed.
  waiters_.push_back(tWorker);
  const bool running = tWorker->Await(lock, [this] { return set_; });
  std::erase(waiters_, tWorker);
  return running;
}

bool KeepRunning() {
  if (tWorker == nullptr) return true;
  if (!tWorker->suspended) return !tWorker->stopping;
  std::unique_lock lock(gHandOverMutex);
  return tWorker->Await(lock, [] { return true; });
}

bool Sleep(int milliseconds) {
  const std::chrono::milliseconds duration(milliseconds);
  if (tWorker == nullptr) {
    ShowDrawingNow();
    std::this_thread::sleep_for(duration);
  } else {
    std::unique_lock lock(gHandOverMutex);
    // Only a stop cuts the sleep short. A suspension takes hold in KeepRunning below, which may
    // lock the same mutex, so this lock has to end with its block.
    tWorker->changed.wait_for(lock, duration, [] { return tWorker->stopping.load(); });
  }
  return KeepRunning();
}

}  // namespace kuv::platform

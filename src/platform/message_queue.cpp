#include "platform/message_queue.h"

#include <poll.h>

#include <chrono>

#include "platform/show_drawing.h"
#include "platform/window.h"
#include "platform/worker.h"

namespace kuv::platform {
namespace {

// Minutes of readings from any instrument, and still under a megabyte.
constexpr std::size_t kMostPosted = 4096;

}  // namespace

MessageQueue& MessageQueue::Get() {
  static MessageQueue queue;
  return queue;
}

void MessageQueue::Send(Task task) {
  Worker* worker = CurrentWorker();
  const auto sent = std::make_shared<Sent>(Sent{std::move(task), worker});
  std::unique_lock lock(gHandOverMutex);
  if (!worker->Await(lock, [] { return true; })) return;
  sent_.push_back(sent);
  lock.unlock();
  bell_.Ring();
  lock.lock();
  worker->Await(lock, [&] { return sent->sender == nullptr; });
  sent->sender = nullptr;
  std::erase(sent_, sent);
}

void MessageQueue::Post(Task task) {
  std::unique_lock lock(gHandOverMutex);
  if (Worker* worker = CurrentWorker()) {
    waitingForRoom_.push_back(worker);
    const bool running = worker->Await(lock, [this] { return posted_.size() < kMostPosted; });
    std::erase(waitingForRoom_, worker);
    if (!running) return;
  }
  posted_.push_back(std::move(task));
  lock.unlock();
  bell_.Ring();
}

bool MessageQueue::ServeOne() {
  if (ServeOneSent()) return true;
  std::unique_lock lock(gHandOverMutex);
  if (posted_.empty()) return false;
  const Task task = std::move(posted_.front());
  posted_.pop_front();
  for (Worker* poster : waitingForRoom_) poster->changed.notify_one();
  lock.unlock();
  task();
  return true;
}

bool MessageQueue::ServeOneSent() {
  std::unique_lock lock(gHandOverMutex);
  if (sent_.empty()) return false;
  const std::shared_ptr<Sent> sent = std::move(sent_.front());
  sent_.pop_front();
  lock.unlock();
  sent->task();
  lock.lock();
  Worker* sender = std::exchange(sent->sender, nullptr);
  lock.unlock();
  // Woken under the lock, the sender would wake only to wait for it. Its worker outlives this: the thread that
  // started it stops it, and that is this one.
  if (sender != nullptr) sender->changed.notify_one();
  return true;
}

std::size_t MessageQueue::Waiting() const {
  const std::lock_guard lock(gHandOverMutex);
  return sent_.size() + posted_.size();
}

void ServeSendsUntil(const std::function<bool()>& done, int timeoutMs) {
  // The sender may be between two sends, which ring no bell: so the wait is short.
  constexpr int kLookAgainMs = 1;
  using SteadyClock = std::chrono::steady_clock;
  if (done()) return;
  ShowDrawingNow();
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
  MessageQueue& queue = MessageQueue::Get();
  while (!done() && SteadyClock::now() < deadline) {
    if (queue.ServeOneSent()) continue;
    pollfd bell = {.fd = queue.Bell().Get(), .events = POLLIN, .revents = 0};
    poll(&bell, 1, kLookAgainMs);
    queue.Bell().Silence();
  }
}

}  // namespace kuv::platform

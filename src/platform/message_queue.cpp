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
// A sender that does not wait is held up only where the user interface falls behind for seconds.
constexpr std::size_t kMostSentWithoutWaiting = 256;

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

void MessageQueue::SendWithoutWaiting(Task task) {
  Worker* worker = CurrentWorker();
  std::unique_lock lock(gHandOverMutex);
  const auto roomy = [this] { return sent_.size() < kMostSentWithoutWaiting; };
  if (!AwaitRoom(*worker, lock, roomy)) return;
  sent_.push_back(std::make_shared<Sent>(Sent{std::move(task), worker, false}));
  lock.unlock();
  bell_.Ring();
}

void MessageQueue::Forget(const Worker* sender) {
  const std::lock_guard lock(gHandOverMutex);
  std::erase_if(sent_, [sender](const auto& sent) { return !sent->waits && sent->sender == sender; });
}

void MessageQueue::Post(Task task) {
  std::unique_lock lock(gHandOverMutex);
  if (Worker* worker = CurrentWorker();
      worker && !AwaitRoom(*worker, lock, [this] { return posted_.size() < kMostPosted; }))
    return;
  posted_.push_back(std::move(task));
  lock.unlock();
  bell_.Ring();
}

bool MessageQueue::AwaitRoom(Worker& worker, std::unique_lock<std::mutex>& lock, const std::function<bool()>& roomy) {
  waitingForRoom_.push_back(&worker);
  const bool running = worker.Await(lock, roomy);
  std::erase(waitingForRoom_, &worker);
  return running;
}

void MessageQueue::MakeRoom() {
  for (Worker* waiter : waitingForRoom_) waiter->changed.notify_one();
}

bool MessageQueue::ServeOne() {
  if (ServeOneSent()) return true;
  std::unique_lock lock(gHandOverMutex);
  if (posted_.empty()) return false;
  const Task task = std::move(posted_.front());
  posted_.pop_front();
  MakeRoom();
  lock.unlock();
  task();
  return true;
}

bool MessageQueue::ServeOneSent() {
  std::unique_lock lock(gHandOverMutex);
  if (sent_.empty()) return false;
  const std::shared_ptr<Sent> sent = std::move(sent_.front());
  sent_.pop_front();
  MakeRoom();
  lock.unlock();
  sent->task();
  if (!sent->waits) return true;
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

bool MessageQueue::AnySent() const {
  const std::lock_guard lock(gHandOverMutex);
  return !sent_.empty();
}

void ServeSendsUntil(const std::function<bool()>& done, int timeoutMs) {
  // The sender may be between two sends, which ring no bell: so the wait is short.
  constexpr int kLookAgainMs = 1;
  using SteadyClock = std::chrono::steady_clock;
  MessageQueue& queue = MessageQueue::Get();
  // What `done` tells of was sent before it was looked at, so a send that did not wait is still taken in.
  const auto finished = [&] { return done() && !queue.AnySent(); };
  if (finished()) return;
  ShowDrawingNow();
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
  while (!finished() && SteadyClock::now() < deadline) {
    if (queue.ServeOneSent()) continue;
    pollfd bell = {.fd = queue.Bell().Get(), .events = POLLIN, .revents = 0};
    poll(&bell, 1, kLookAgainMs);
    queue.Bell().Silence();
  }
}

}  // namespace kuv::platform

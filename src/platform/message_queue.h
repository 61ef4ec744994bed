// Work that waits for the user-interface thread. Private to the platform layer.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/descriptor.h"

namespace kuv::platform {

struct Worker;

class MessageQueue {
 public:
  using Task = std::function<void()>;

  static MessageQueue& Get();

  // From a worker thread: waits until the task has run. When the worker is stopped first it waits no longer,
  // and a task that has not begun never runs.
  void Send(Task task);
  // The same without the wait: the task is served in its turn among the sent ones. A worker far ahead of the user
  // interface waits for room; what a worker sent and is still queued when it is stopped never runs.
  void SendWithoutWaiting(Task task);
  void Forget(const Worker* sender);

  // From any thread. A worker that is far ahead of the user interface waits for room; nothing is dropped.
  void Post(Task task);

  // Runs the oldest sent task or, when there is none, the oldest posted one. False when both queues are empty.
  bool ServeOne();
  // The same for sent tasks alone.
  bool ServeOneSent();

  std::size_t Waiting() const;
  bool AnySent() const;

  // Rings whenever a task is queued.
  const Doorbell& Bell() const { return bell_; }

 private:
  struct Sent {
    Task task;
    Worker* sender = nullptr;  // null once the sender no longer waits
    bool waits = true;
  };

  // With gHandOverMutex held. False when the worker is stopped meanwhile.
  bool AwaitRoom(Worker& worker, std::unique_lock<std::mutex>& lock, const std::function<bool()>& roomy);
  void MakeRoom();

  std::deque<std::shared_ptr<Sent>> sent_;
  std::deque<Task> posted_;
  std::vector<Worker*> waitingForRoom_;
  Doorbell bell_;
};

}  // namespace kuv::platform

// When the X display's pixels change, as the server itself reports it.
//
// The moment that matters to the operator is when the pixels are on the display, not when the program has drawn
// them into its own image: between the two lie the program's rhythm of presenting and the server's copy.
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/benchmark/moments.h"
#include "platform/descriptor.h"

namespace kuv::bench {

class DisplayChanges {
 public:
  // Watches the whole screen of the display from now on, for changes at least `leastHeight` pixels high. Throws
  // when the display cannot be reached or has no damage extension.
  DisplayChanges(const std::string& display, int leastHeight);
  DisplayChanges(const DisplayChanges&) = delete;
  DisplayChanges& operator=(const DisplayChanges&) = delete;
  ~DisplayChanges();

  // Of every change so far, in order.
  std::vector<Moment> Moments();

 private:
  struct Connection;

  void Watch(const std::stop_token& stop);

  const int leastHeight_;
  std::unique_ptr<Connection> connection_;
  platform::Doorbell stop_;
  std::mutex mutex_;
  std::vector<Moment> moments_;
  std::jthread watcher_;
};

}  // namespace kuv::bench

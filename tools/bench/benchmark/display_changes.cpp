/*
 * Records when tall enough areas of an X screen are redrawn. The constructor opens its own
 * connection and asks the server for damage reports on the root window, then starts a thread that
 * stamps each report that counts. That thread and Moments() share the list under a mutex, and the
 * destructor ends the thread before the connection closes.
 */
#include "bench/benchmark/display_changes.h"

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace kuv::bench {

struct DisplayChanges::Connection {
  xcb_connection_t* link = nullptr;
  std::uint8_t firstEvent = 0;

  // Also closes the link when the constructor throws, since xcb_connect() returns an object to be
  // freed even when it fails.
  ~Connection() {
    if (link != nullptr) xcb_disconnect(link);
  }
};

DisplayChanges::DisplayChanges(const std::string& display, int leastHeight)
    : leastHeight_(leastHeight), connection_(std::make_unique<Connection>()) {
  int screenNumber = 0;
  connection_->link = xcb_connect(display.c_str(), &screenNumber);
  xcb_connection_t* link = connection_->link;
  if (xcb_connection_has_error(link) != 0) throw std::runtime_error("cannot reach the display " + display);
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(link, &xcb_damage_id);
  if (damage == nullptr || damage->present == 0) throw std::runtime_error("the display has no damage extension");
  connection_->firstEvent = damage->first_event;
  // The server reports nothing to a client that has not said which version it speaks.
  std::free(xcb_damage_query_version_reply(
      link, xcb_damage_query_version(link, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
  xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(link));
  for (int skipped = 0; skipped < screenNumber; ++skipped) xcb_screen_next(&screen);
  // Raw rectangles, each as it is drawn, so that none has to be acknowledged before the next is reported. Damage
  // on the root window includes that of every window on it.
  xcb_damage_create(link, xcb_generate_id(link), screen.data->root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
  // Requests wait in a buffer of the client. Unflushed, the damage request might not reach the
  // server while the thread sleeps in poll().
  xcb_flush(link);
  watcher_ = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
}

DisplayChanges::~DisplayChanges() {
  // The request comes before the ring, so that the woken thread finds it set.
  watcher_.request_stop();
  stop_.Ring();
  watcher_.join();
}

std::vector<Moment> DisplayChanges::Moments() {
  const std::lock_guard lock(mutex_);
  return moments_;
}

void DisplayChanges::Watch(const std::stop_token& stop) {
  xcb_connection_t* link = connection_->link;
  std::array<pollfd, 2> watched = {{{xcb_get_file_descriptor(link), POLLIN, 0}, {stop_.Get(), POLLIN, 0}}};
  while (!stop.stop_requested() && xcb_connection_has_error(link) == 0) {
    // Empties the queue before sleeping: xcb may already have read events off the socket, and
    // poll() would not wake for those.
    while (std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{xcb_poll_for_event(link), &std::free}) {
      // The top bit only marks an event sent by another client. The server assigns the extension's
      // first event number, so it is not a constant.
      if ((event->response_type & 0x7F) != connection_->firstEvent + XCB_DAMAGE_NOTIFY) continue;
      const auto& notice = *reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
      if (notice.area.height < leastHeight_) continue;
      const std::lock_guard lock(mutex_);
      moments_.push_back(Now());
    }
    poll(watched.data(), watched.size(), -1);
  }
}

}  // namespace kuv::bench

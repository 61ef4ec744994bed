// What the operator sees and hears, for test equipment that has neither eyes nor ears.
#pragma once

#include <string_view>

#include "platform/geometry.h"
#include "platform/sound.h"

namespace kuv::platform {

// Called on the user-interface thread. Windows go by their class names; rectangles are in their client areas.
class Observer {
 public:
  virtual ~Observer() = default;
  virtual void OnText(std::string_view /*window*/, const Rect& /*ink*/, std::string_view /*text*/) {}
  virtual void OnFill(std::string_view /*window*/, const Rect& /*area*/, Color /*color*/) {}
  virtual void OnBeep(Sound /*sound*/) {}
  // The user-interface thread is about to wait, and the display already shows all that it has drawn.
  virtual void OnWait() {}
};

Observer& CurrentObserver();
void SetObserver(Observer& observer);

}  // namespace kuv::platform

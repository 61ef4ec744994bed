// The inside of a Control.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/control.h"

namespace kuv::platform {

struct ControlWidget {
  QPointer<QWidget> widget;  // its parent owns it
};

// `place` is in pixels. `notify` runs inside a handler of Qt's, so it should do no more than post.
std::shared_ptr<ControlWidget> MakeControl(QWidget& parent, const ControlTemplate& description, const QRect& place,
                                           const std::function<void()>& notify);

}  // namespace kuv::platform

// The frame that dialogs and message boxes share: a caption over a body, inside the screen.
#pragma once

#include <QFrame>
#include <optional>
#include <string_view>

#include "platform/qt/screen.h"

namespace kuv::platform {

class Panel : public Layer {
 public:
  // With `captionButtons`, the caption has OK and close, which call Accept and Reject as Enter and Esc do.
  Panel(std::string_view caption, bool captionButtons);

  bool TakeKey(const QKeyEvent& key) override;

 protected:
  virtual void Accept() = 0;
  virtual void Reject() { End(0); }

  QWidget& Body() const { return body_; }

  // The largest body that fits the screen.
  QSize Room() const;

  // Gives the body its size and puts the frame in the middle of the screen, or at `corner`.
  void Arrange(QSize bodySize, std::optional<QPoint> corner = {});

 private:
  QFrame& frame_;
  QWidget& captionBar_;
  QWidget& body_;
  const QString caption_;
  const bool captionButtons_;
};

}  // namespace kuv::platform

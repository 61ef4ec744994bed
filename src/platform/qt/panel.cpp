/*
 * Builds a modal frame from nested widgets and turns Enter and Esc into Accept and Reject. The
 * constructor makes the parts without giving them places; Arrange then sets every geometry and
 * adds the caption's buttons and title. Each call of Arrange adds them anew, so it is called once,
 * before Run.
 */
#include "platform/qt/panel.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/convert.h"
#include "platform/qt/look.h"

namespace kuv::platform {
namespace {

constexpr int kEdge = 1;

int CaptionHeight() { return 20 * ScreenScale(); }

void SetBackground(QWidget& widget, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, color);
  widget.setPalette(palette);
  // Without this a plain child widget paints no background of its own. The caption bar goes
  // without, so the frame's accent shows through it.
  widget.setAutoFillBackground(true);
}

}  // namespace

Panel::Panel(std::string_view caption, bool captionButtons)
    : frame_(Add<QFrame>(*this)),
      captionBar_(Add<QWidget>(frame_)),
      body_(Add<QWidget>(frame_)),
      caption_(ToQt(caption)),
      captionButtons_(captionButtons) {
  setAccessibleName(caption_);
  SetBackground(frame_, QColor(kAccent));
  SetBackground(body_, QColor(228, 228, 228));
}

bool Panel::TakeKey(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Escape) {
    Reject();
  } else if (!IsEnter(key)) {
    return false;
  } else if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
    // A focused button wins over Accept. The caption's own buttons take no focus, so Enter never
    // lands on them.
    button->click();
  } else {
    Accept();
  }
  return true;
}

QSize Panel::Room() const { return size() - QSize(2 * kEdge, CaptionHeight() + kEdge); }

void Panel::Arrange(QSize bodySize, std::optional<QPoint> corner) {
  const int scale = ScreenScale();
  const QSize whole = bodySize + QSize(2 * kEdge, CaptionHeight() + kEdge);
  const QPoint spare(width() - whole.width(), height() - whole.height());
  const QPoint wanted = corner.value_or(spare / 2);
  // Holds the right and bottom edges on the screen: on one 480 wide, a body of 200 leaves 278
  // spare, so a corner at 400 moves to 278, and no corner gives 139.
  frame_.setGeometry({QPoint(std::min(wanted.x(), spare.x()), std::min(wanted.y(), spare.y())), whole});
  captionBar_.setGeometry(0, 0, whole.width(), CaptionHeight());
  body_.setGeometry({QPoint(kEdge, CaptionHeight()), bodySize});

  int right = whole.width();
  const auto addButton = [&](const QString& text, int width, void (Panel::*action)()) {
    auto& button = Add<QPushButton>(captionBar_, text);
    // Buttons are laid from the right: at scale 1 and a whole width of 202, close starts at 181
    // and OK at 152, which leaves the title 146.
    right -= (width + 1) * scale;
    button.setGeometry(right, scale, width * scale, CaptionHeight() - 2 * scale);
    button.setFocusPolicy(Qt::NoFocus);
    connect(&button, &QPushButton::clicked, this, action);
  };
  if (captionButtons_) {
    addButton("×", 20, &Panel::Reject);
    addButton("OK", 28, &Panel::Accept);
  }

  auto& title = Add<QLabel>(captionBar_, caption_);
  title.setGeometry(4 * scale, 0, right - 6 * scale, CaptionHeight());
  QFont bold = font();
  bold.setBold(true);
  title.setFont(FitFont(bold, caption_, title.width()));
  title.setForegroundRole(QPalette::HighlightedText);
}

}  // namespace kuv::platform

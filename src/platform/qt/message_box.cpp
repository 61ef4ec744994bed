/*
 * Shows a text, with an icon if wanted, and waits for OK or for Yes or No. The constructor works
 * from the inside out: the text is fitted to the room first, the panel takes its size from the
 * text, and the buttons go in last. Buttons, keys and Accept all finish through End, whose answer
 * AskYesNo reads from Run.
 */
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "platform/dialog.h"
#include "platform/qt/convert.h"
#include "platform/qt/look.h"
#include "platform/qt/panel.h"

namespace kuv::platform {
namespace {

// AskYesNo takes any other result for a no.
constexpr int kYes = 1;
constexpr int kNo = 0;

QStyle::StandardPixmap PictureOf(Icon icon) {
  if (icon == Icon::INFORMATION) return QStyle::SP_MessageBoxInformation;
  // Whatever is neither information nor a question gets the warning sign; the constructor does not
  // ask for a picture for Icon::NONE.
  return icon == Icon::QUESTION ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxWarning;
}

class MessageBox final : public Panel {
 public:
  MessageBox(std::string_view text, std::string_view caption, Icon icon, bool question)
      : Panel(caption, false), question_(question) {
    // A box can come at any moment, and a key that was meant for what was on the screen before it must not answer.
    TakeOnlyLaterPresses();
    const int textLeft = icon == Icon::NONE ? margin_ : 2 * margin_ + iconSide_;
    // The row of buttons with a margin over and under it: 24 + 12 = 36 pixels at scale 1.
    const int below = buttonSize_.height() + 2 * margin_;
    const QSize textSize = AddText(text, textLeft, Room() - QSize(textLeft + margin_, margin_ + below));
    if (icon != Icon::NONE) AddIcon(icon);

    // The least width holds both buttons with their margins: 120 + 18 = 138 of 170 pixels at scale
    // 1. std::clamp needs Room() to be no narrower than that least width.
    const int width = std::clamp(textLeft + textSize.width() + margin_, 170 * ScreenScale(), Room().width());
    const int height = margin_ + std::max(textSize.height(), iconSide_) + below;
    // Has to come before the buttons, which AddButton places from the body's lower edge.
    Arrange({width, height});
    if (question) {
      // The gap between the two is one margin, centred: at a width of 170, Yes takes 22 to 82 and
      // No begins at 88.
      AddButton("&Yes", (width - margin_) / 2 - buttonSize_.width(), kYes);
      AddButton("&No", (width + margin_) / 2, kNo);
    } else {
      AddButton("OK", (width - buttonSize_.width()) / 2, kYes);
    }
  }

  bool TakeKey(const QKeyEvent& key) override {
    if (question_ && key.key() == Qt::Key_Y) End(kYes);
    if (question_ && key.key() == Qt::Key_N) End(kNo);
    // A key that has just answered goes no further, so the panel does not act on it a second time.
    return HasEnded() || Panel::TakeKey(key);
  }

 private:
  void Accept() override { End(kYes); }

  // A text that is broken into lines keeps them where a narrower font allows it; one long line is wrapped.
  QSize AddText(std::string_view text, int left, QSize room) {
    // For a text that is empty or all line ends, the search gives npos, and adding one wraps to 0,
    // which leaves an empty string.
    const QString lines = ToQt(text.substr(0, text.find_last_not_of("\r\n") + 1)).remove('\r');
    auto& label = Add<QLabel>(Body(), lines);
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setWordWrap(true);
    // One pixel is held back for the one that is added to the label's width below.
    QFont font = lines.contains('\n') ? FitFont(label.font(), lines, room.width() - 1) : label.font();
    // Measured anew at each call, as the loop below takes the font down a pixel at a time until
    // the wrapped text is low enough.
    const auto extent = [&] {
      return QFontMetrics(font).boundingRect({QPoint(), room}, Qt::TextWordWrap, lines).size();
    };
    while (font.pixelSize() > 1 && extent().height() > room.height()) font.setPixelSize(font.pixelSize() - 1);
    label.setFont(font);
    // The spare pixel keeps the label from wrapping a line that fits exactly.
    label.setGeometry({QPoint(left, margin_), QSize(std::min(extent().width() + 1, room.width()), extent().height())});
    return label.size();
  }

  void AddIcon(Icon icon) {
    auto& picture = Add<QLabel>(Body());
    picture.setPixmap(style()->standardIcon(PictureOf(icon)).pixmap(iconSide_));
    picture.setGeometry(margin_, margin_, iconSide_, iconSide_);
  }

  void AddButton(const QString& text, int left, int answer) {
    auto& button = Add<QPushButton>(Body(), text);
    button.setGeometry({QPoint(left, Body().height() - margin_ - buttonSize_.height()), buttonSize_});
    // The answer is captured by value, since the click comes long after this call has returned.
    connect(&button, &QPushButton::clicked, [this, answer] { End(answer); });
  }

  const bool question_;
  const int margin_ = 6 * ScreenScale();
  const int iconSide_ = 20 * ScreenScale();
  const QSize buttonSize_ = QSize(60, 24) * ScreenScale();
};

}  // namespace

void ShowMessage(std::string_view text, std::string_view caption, Icon icon) {
  MessageBox(text, caption, icon, false).Run();
}

bool AskYesNo(std::string_view text, std::string_view caption, Icon icon) {
  return MessageBox(text, caption, icon, true).Run() == kYes;
}

}  // namespace kuv::platform

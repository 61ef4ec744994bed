// The remote control's eyes and hands: what is on the screen, and keys and taps as the host would deliver them.
// What cannot be found throws.
#pragma once

#include <QEvent>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/observer.h"

namespace kuv::bench {

// Keeps the texts that have been drawn and not yet painted over.
class Onlooker final : public platform::Observer {
 public:
  void OnText(std::string_view window, const platform::Rect& ink, std::string_view text) override;
  void OnFill(std::string_view window, const platform::Rect& area, platform::Color color) override;
  void OnBeep(platform::Sound /*sound*/) override { ++beeps_; }
  void OnWait() override;

  QStringList Texts() const;
  int Beeps() const { return beeps_; }

  // From now on, keeps what the display shows whenever the program is about to wait, what its windows hold then,
  // and the texts then seen.
  void WatchWaits();
  struct Seen {
    QImage displayed;
    QImage drawn;
    QStringList texts;
  };
  const std::vector<Seen>& SeenAtWaits() const { return seenAtWaits_; }
  Seen SeenNow() const;

  // Pairs of texts, as "first|second", that are drawn into fields of one window that share pixels.
  QStringList Crowded() const;

  // Presses the key, and releases it unless it is `held`, at the program's first wait from that tick on: a key
  // typed while the program is busy, which it finds among its events when it next looks at them.
  void PressAtWait(const QString& key, platform::Tick from, bool held) { keyAtWait_ = {key, from, held}; }

 private:
  struct Drawn {
    std::string window;
    QPoint start;
    QString text;
    QRect field;
  };

  bool IsSeen(const Drawn& drawn) const;

  std::vector<Drawn> drawn_;
  int beeps_ = 0;
  bool watchingWaits_ = false;
  std::vector<Seen> seenAtWaits_;
  struct KeyAtWait {
    QString key;
    platform::Tick from = 0;
    bool held = false;
  };
  std::optional<KeyAtWait> keyAtWait_;
};

QWidget& ScreenWidget();

// Of the dialog in front or, without one, of the window in front.
QWidget& ControlWithId(const QString& id);
QWidget& FocusedControl();
QPoint PlaceOfText(const QString& text);

QString TextOf(const QWidget& control);
QStringList StateOf(const QWidget& control);
QStringList EntriesOf(const QWidget& control);
QStringList Misfits();

void SaveScreenshot(const QString& path, const QString& windowClass);

// What the windows hold, and what the display itself has been given.
QImage HeldByWindows();
QImage Displayed();

// Of the client area of the window of that class, or all of it.
QImage ClientAreaOf(const QImage& screen, const QString& windowClass);

// A `repeated` press is one that the host sends again and again while the key is held.
void SendKey(QEvent::Type type, const QString& name, bool repeated = false);
// As the host does: the program finds the key among its events when it next looks at them.
void PostKey(QEvent::Type type, const QString& name);
void SendText(const QString& text);
void SendTap(QPoint at);
QPoint CentreOf(const QWidget& widget, const QRect& part);

}  // namespace kuv::bench

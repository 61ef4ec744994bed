/*
 * Starts Qt and ties outside events to its loop: queued tasks, signals and a second instance's
 * knock each make a descriptor readable, which a socket notifier turns into a call on the
 * user-interface thread. The exit code that PostQuit stores is what ends RunMessageLoop.
 */
#include "platform/application.h"

#include <sys/socket.h>
#include <sys/un.h>

#include <QApplication>
#include <QInputMethod>
#include <QPainter>
#include <QScreen>
#include <QSocketNotifier>
#include <QSvgRenderer>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <optional>

#include "platform/device.h"
#include "platform/file.h"
#include "platform/message_queue.h"
#include "platform/qt/look.h"
#include "platform/qt/message_loop.h"
#include "platform/qt/screen.h"
#include "platform/qt/surface.h"

namespace kuv::platform {
namespace {

std::optional<int> gExitCode;
const Doorbell gSignalBell;

void CatchSignals() {
  struct sigaction action {};
  // A signal handler may do very little, so it just rings, and the shutdown is requested later
  // from the loop. The interrupted code may be about to read errno, hence the restoring.
  action.sa_handler = [](int) {
    const int saved = errno;
    gSignalBell.Ring();
    errno = saved;
  };
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
  // Both are better met as a failed write.
  for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

QIcon RenderIcon(std::string_view svg) {
  QPixmap pixels(64, 64);
  pixels.fill(Qt::transparent);
  {
    // The inner scope ends the painter before the pixmap is handed out.
    QPainter painter(&pixels);
    QSvgRenderer(QByteArray(svg.data(), std::ssize(svg))).render(&painter);
  }
  return pixels;
}

// A name in the abstract socket namespace is gone with its process, however that ends.
sockaddr_un DeviceAddress() {
  // The same user with the same storage gets the same name, so two such instances meet, while
  // other storage gives another name.
  const std::size_t storage = std::hash<std::string>()(StorageRoot().lexically_normal());
  const std::string name = "kuv-" + std::to_string(getuid()) + "-" + std::to_string(storage);
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  // The first byte stays zero, which marks the abstract namespace.
  name.copy(address.sun_path + 1, sizeof address.sun_path - 1);
  return address;
}

}  // namespace

struct Application::Parts {
  void Watch(int fd, std::function<void()> onReadable) {
    notifiers.push_back(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read));
    QObject::connect(notifiers.back().get(), &QSocketNotifier::activated, std::move(onReadable));
  }

  std::string name = "kuv";
  int argumentCount = 1;
  std::array<char*, 2> arguments = {name.data(), nullptr};
  // QApplication keeps references to the count and the array, so they are declared before it and
  // outlive it. What is declared after it is destroyed first, the notifiers even before the
  // claimed socket that one of them watches.
  QApplication qt{argumentCount, arguments.data()};
  std::optional<Screen> screen;
  Descriptor claim;
  std::vector<std::unique_ptr<QSocketNotifier>> notifiers;
};

Application::Application(std::string_view iconSvg) {
  // Must precede the QApplication made in Parts; the 0 keeps a value that the user has set.
  setenv("QT_NO_GLIB", "1", 0);  // Qt's own event dispatcher wakes sooner
  parts_ = std::make_unique<Parts>();
  // Qt has just adopted the user's locale, but files and ports always get a decimal point.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setDesktopFileName("kuv");
  if (!iconSvg.empty()) QApplication::setWindowIcon(RenderIcon(iconSvg));
  ApplyLook();
  parts_->screen.emplace();
  ShowDrawingBeforeWaits();

  CatchSignals();
  parts_->Watch(MessageQueue::Get().Bell().Get(), [] { MessageQueue::Get().Bell().Silence(); });
  parts_->Watch(gSignalBell.Get(), [] {
    gSignalBell.Silence();
    Screen::RequestShutdown();
  });
}

Application::~Application() {
  // The body runs before parts_ is destroyed, so surfaces and typefaces go while QApplication
  // still exists.
  FinishSyncing();
  while (!Surface::All().empty()) Surface::All().pop_back();
  ForgetTypefaces();
}

bool Application::ClaimDevice() {
  const sockaddr_un address = DeviceAddress();
  const auto* generic = reinterpret_cast<const sockaddr*>(&address);
  Descriptor claim(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  const int fd = claim.Get();
  // Binding is the test itself: of two instances starting together, just one gets the name. The
  // other knocks with one byte and returns false.
  if (bind(fd, generic, sizeof address) != 0) {
    if (errno != EADDRINUSE) return true;  // a host that cannot tell is no reason not to log
    sendto(fd, "", 1, 0, generic, sizeof address);
    return false;
  }
  parts_->claim = std::move(claim);
  parts_->Watch(fd, [fd] {
    char knock = 0;
    // Takes the byte out of the socket, or the notifier would fire again at once.
    recv(fd, &knock, 1, 0);
    Screen::Get().ComeForward();
  });
  return true;
}

int RunMessageLoop() {
  ServeMessagesUntil([] { return gExitCode.has_value(); });
  // Clears the code, so that a later loop does not end on an old one.
  return *std::exchange(gExitCode, std::nullopt);
}

void PostQuit(int exitCode) { gExitCode = exitCode; }

void ExitProcess(int exitCode) {
  // _Exit runs no destructors, so the Syncer's own would not wait for the last sync.
  FinishSyncing();
  std::_Exit(exitCode);
}

void HideTaskBar() {
  Screen& screen = Screen::Get();
  const QSize display = screen.screen()->size();
  // On a larger display, say 1920 by 1080 with a window of 480 by 640, the window is left as it
  // is.
  if (display.width() <= screen.width() && display.height() <= screen.height())
    screen.setWindowState(screen.windowState() | Qt::WindowFullScreen);
}

void OfferSoftKeyboard(bool offered) { qApp->setAutoSipEnabled(offered); }

void RaiseSoftKeyboard(bool raised) {
  // Posted, so that the dialog which is about to open has focused its field by then.
  MessageQueue::Get().Post([raised] { QGuiApplication::inputMethod()->setVisible(raised); });
}

}  // namespace kuv::platform

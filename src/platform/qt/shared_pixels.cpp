#include "platform/qt/shared_pixels.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <optional>

namespace kuv::platform {
namespace {

// QImage::Format_RGB32 as an X server lays out a pixel of depth 24.
constexpr std::uint8_t kDepth = 24;
constexpr std::uint8_t kBitsPerPixel = 32;

// One segment of memory for each image, which the server reads as long as the image lives.
struct Segment {
  xcb_shm_seg_t id = 0;
  void* address = nullptr;
  std::size_t bytes = 0;
};

// Where an image lies in a segment: an image may be a view of wider rows that begin `column` pixels before it.
struct Placing {
  xcb_shm_seg_t segment = 0;
  int column = 0;
};

QRect PlaceIn(const QWidget& window, const QWidget& widget) {
  return {widget.mapTo(&window, QPoint(0, 0)), widget.size()};
}

// Takes away what the children of `parent` that lie above `beneath` cover: all of them when `beneath` is null.
void TakeAwayCover(QRegion& region, const QWidget& window, const QWidget& parent, const QObject* beneath) {
  bool above = beneath == nullptr;
  for (const QObject* child : parent.children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (above && widget != nullptr && widget->isVisible() && !widget->isWindow()) region -= PlaceIn(window, *widget);
    above = above || child == beneath;
  }
}

// The part of the widget that no other widget covers, in the coordinates of its window. Windows of their own, such as
// menus, the server keeps apart itself.
QRegion UncoveredPart(const QWidget& widget) {
  const QWidget& window = *widget.window();
  QRegion uncovered = PlaceIn(window, widget);
  TakeAwayCover(uncovered, window, widget, nullptr);
  for (const QWidget* child = &widget; !child->isWindow(); child = child->parentWidget()) {
    const QWidget& parent = *child->parentWidget();
    uncovered &= PlaceIn(window, parent);
    TakeAwayCover(uncovered, window, parent, child);
  }
  return uncovered;
}

// The X server that shares memory with this program, when there is one.
class SharingServer {
 public:
  static SharingServer* Get() {
    static const std::unique_ptr<SharingServer> server = Connect();
    return server && QCoreApplication::instance() != nullptr && !QCoreApplication::closingDown() ? server.get()
                                                                                                 : nullptr;
  }

  std::optional<Segment> Attach(std::size_t bytes) {
    const int memory = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (memory < 0) return std::nullopt;
    void* address = shmat(memory, nullptr, 0);
    const bool mapped = reinterpret_cast<std::intptr_t>(address) != -1;  // how shmat fails
    const Segment segment = {xcb_generate_id(connection_), address, bytes};
    const bool attached =
        mapped && Succeeded(xcb_shm_attach_checked(connection_, segment.id, static_cast<std::uint32_t>(memory), 1));
    shmctl(memory, IPC_RMID, nullptr);  // it goes when both sides have let go
    if (attached) return segments_[static_cast<const uchar*>(address)] = segment;
    if (mapped) shmdt(address);
    return std::nullopt;
  }

  void Detach(const Segment& segment) {
    xcb_shm_detach(connection_, segment.id);
    xcb_flush(connection_);
    segments_.erase(static_cast<const uchar*>(segment.address));
  }

  std::optional<Placing> PlacingOf(const QImage& image) const {
    const uchar* const bits = image.constBits();
    auto found = segments_.upper_bound(bits);
    if (found == segments_.begin()) return std::nullopt;
    --found;
    const auto offset = static_cast<std::size_t>(bits - found->first);
    if (offset >= found->second.bytes || offset >= static_cast<std::size_t>(image.bytesPerLine())) return std::nullopt;
    return Placing{found->second.id, static_cast<int>(offset * 8 / kBitsPerPixel)};
  }

  // The graphics context for drawing into `window`, where the window takes this layout of pixels.
  std::optional<xcb_gcontext_t> ContextFor(xcb_window_t window) {
    if (window == window_) return context_;
    if (context_) xcb_free_gc(connection_, *context_);
    window_ = window;
    context_.reset();
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr), &std::free);
    if (!geometry || geometry->depth != kDepth) return std::nullopt;
    const std::uint32_t noExposures = 0;
    context_ = xcb_generate_id(connection_);
    xcb_create_gc(connection_, *context_, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    return context_;
  }

  xcb_connection_t* Connection() const { return connection_; }

  // Kept until a widget is shown, hidden, moved, resized, raised or lowered, or gains or loses a child.
  QRegion UncoveredPartOf(const QWidget& widget) {
    if (!layout_ || layout_->changed) {
      uncovered_.clear();
      if (!layout_) return UncoveredPart(widget);
      layout_->changed = false;
    }
    const auto [known, isNew] = uncovered_.try_emplace(&widget);
    if (isNew) known->second = UncoveredPart(widget);
    return known->second;
  }

 private:
  // Hears every event of the program, and notes those that can change which widget covers which.
  class LayoutWatch final : public QObject {
   public:
    LayoutWatch() : QObject(qApp) { qApp->installEventFilter(this); }
    bool changed = true;

   private:
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (!watched->isWidgetType()) return false;
      switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ZOrderChange:
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
        case QEvent::ParentChange:
        case QEvent::WindowStateChange: changed = true; break;
        default: break;
      }
      return false;
    }
  };

  explicit SharingServer(xcb_connection_t* connection) : connection_(connection) {}

  static std::unique_ptr<SharingServer> Connect() {
    // Qt's own switch for shared memory turns this off too.
    if (QGuiApplication::platformName() != "xcb" || std::getenv("QT_XCB_NO_MITSHM") != nullptr) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr || !TakesOurPixels(connection)) return nullptr;
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
    if (shm == nullptr || shm->present == 0) return nullptr;
    const std::unique_ptr<xcb_shm_query_version_reply_t, decltype(&std::free)> version(
        xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr), &std::free);
    if (!version) return nullptr;
    return std::unique_ptr<SharingServer>(new SharingServer(connection));
  }

  static bool TakesOurPixels(xcb_connection_t* connection) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem > 0; xcb_format_next(&format))
      if (format.data->depth == kDepth) return format.data->bits_per_pixel == kBitsPerPixel;
    return false;
  }

  bool Succeeded(xcb_void_cookie_t request) const {
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(connection_, request),
                                                                           &std::free);
    return !error;
  }

  xcb_connection_t* const connection_;
  std::map<const uchar*, Segment> segments_;
  xcb_window_t window_ = 0;
  std::optional<xcb_gcontext_t> context_;
  QPointer<LayoutWatch> layout_ = new LayoutWatch;  // the program's own, which it deletes at its end
  std::map<const QWidget*, QRegion> uncovered_;
};

void ReleaseSegment(void* info) {
  const std::unique_ptr<Segment> segment(static_cast<Segment*>(info));
  if (SharingServer* server = SharingServer::Get()) server->Detach(*segment);
  shmdt(segment->address);
}

// Each request costs the server about what copying this many more pixels does.
constexpr qsizetype kPixelsPerRequest = 6144;

qsizetype AreaOf(const QRect& rect) { return static_cast<qsizetype>(rect.width()) * rect.height(); }

// Joins two areas into the rectangle around both wherever that costs the server less than a request of its own:
// the bars' rows of a pixel, say, or the digits of one field.
void JoinNeighbours(std::vector<QRect>& areas) {
  for (bool joined = true; joined;) {
    joined = false;
    for (auto one = areas.begin(); one != areas.end() && !joined; ++one) {
      for (auto other = std::next(one); other != areas.end() && !joined; ++other) {
        const QRect both = *one | *other;
        if (AreaOf(both) > AreaOf(*one) + AreaOf(*other) + kPixelsPerRequest) continue;
        *one = both;
        areas.erase(other);
        joined = true;
      }
    }
  }
}

}  // namespace

QImage MakeSharedPixels(QSize size) {
  SharingServer* server = SharingServer::Get();
  const auto rowBytes = static_cast<qsizetype>(size.width()) * kBitsPerPixel / 8;
  const std::optional<Segment> segment =
      server != nullptr ? server->Attach(static_cast<std::size_t>(rowBytes * size.height())) : std::nullopt;
  if (!segment) return {size, QImage::Format_RGB32};
  return {static_cast<uchar*>(segment->address),
          size.width(),
          size.height(),
          rowBytes,
          QImage::Format_RGB32,
          ReleaseSegment,
          new Segment(*segment)};
}

QRegion PutSharedPixels(const QImage& pixels, std::vector<QRect> areas, const QWidget& widget, QPoint offset) {
  SharingServer* server = SharingServer::Get();
  const QWindow* window = widget.window()->windowHandle();
  const std::optional<Placing> placing = server != nullptr ? server->PlacingOf(pixels) : std::nullopt;
  const std::optional<xcb_gcontext_t> context =
      placing && window != nullptr && window->isExposed() && window->devicePixelRatio() == 1 && widget.isVisible()
          ? server->ContextFor(static_cast<xcb_window_t>(window->winId()))
          : std::nullopt;
  if (!context) {
    QRegion all;
    for (const QRect& area : areas) all += area;
    return all;
  }
  const QPoint origin = widget.mapTo(widget.window(), offset);
  const QRegion uncovered = server->UncoveredPartOf(widget);
  QRegion left;
  JoinNeighbours(areas);
  for (const QRect& area : areas) {
    const QRegion shown = QRegion(area.translated(origin)) & uncovered;
    for (const QRect& place : shown) {
      const QPoint from = place.topLeft() - origin + QPoint(placing->column, 0);
      xcb_shm_put_image(server->Connection(), static_cast<xcb_window_t>(window->winId()), *context,
                        static_cast<std::uint16_t>(pixels.bytesPerLine() * 8 / kBitsPerPixel),
                        static_cast<std::uint16_t>(pixels.height()), static_cast<std::uint16_t>(from.x()),
                        static_cast<std::uint16_t>(from.y()), static_cast<std::uint16_t>(place.width()),
                        static_cast<std::uint16_t>(place.height()), static_cast<std::int16_t>(place.x()),
                        static_cast<std::int16_t>(place.y()), kDepth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, placing->segment,
                        0);
    }
    if (shown.rectCount() != 1 || shown.boundingRect() != area.translated(origin))
      left += QRegion(area) - shown.translated(-origin);
  }
  return left;
}

void SendSharedPixels() {
  if (SharingServer* server = SharingServer::Get()) xcb_flush(server->Connection());
}

}  // namespace kuv::platform

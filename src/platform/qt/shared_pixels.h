// Window pixels that the X server reads straight from this program's memory.
//
// Qt shows a window's pixels by copying them into an image of its own, and before it paints that image again it waits
// for the server to have read it. On an X server of this machine that shares memory, a window's pixels can lie in
// memory that the server reads, so that what changed goes to the display as one request, with no copy here and no
// wait. Elsewhere (another machine's server, Wayland, off screen) Qt shows them as before.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <vector>

namespace kuv::platform {

// An image of `size` that the display can read where it shares memory, and else an ordinary one.
QImage MakeSharedPixels(QSize size);

// Sends the `areas` of `pixels`, in their own coordinates, to the place of `widget` on the display, which shows them at
// `offset` inside the widget. Only where nothing else is stacked above the widget: returns what it left for Qt to
// show, which is all of it where `pixels` are not shared or the display cannot take them.
QRegion PutSharedPixels(const QImage& pixels, std::vector<QRect> areas, const QWidget& widget, QPoint offset);

// Sends what was put since the last time, all in one write.
void SendSharedPixels();

}  // namespace kuv::platform

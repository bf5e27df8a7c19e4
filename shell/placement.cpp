#include "shell/placement.h"

#include <QStyle>

#include <algorithm>

namespace kestrane {
namespace {

// `wanted` moved along one side by the least that keeps [at, at + length)
// inside [0, room), or 0 where the length is more than the room.
int Within(int wanted, int length, int room)
{
    return std::max(0, std::min(wanted, room - length));
}

} // namespace

QRect FrameOnScreen(QSize outer, const QRect& available)
{
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, outer.boundedTo(available.size()), available);
}

QRect GrownFrame(const QRect& frame, QSize missing, const QRect& available)
{
    const QSize size = (frame.size() + missing.expandedTo({0, 0})).boundedTo(available.size());
    const QPoint offset = frame.topLeft() - available.topLeft();
    return {available.topLeft() + QPoint(Within(offset.x(), size.width(), available.width()),
                                         Within(offset.y(), size.height(), available.height())),
            size};
}

QPoint PlaceWhole(QPoint wanted, QSize child, QSize client)
{
    return {Within(wanted.x(), child.width(), client.width()), Within(wanted.y(), child.height(), client.height())};
}

} // namespace kestrane

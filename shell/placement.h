#pragma once
// Where the frame and its child windows go, as plain rectangle arithmetic:
// the frame kept on the screen whatever the scale, and a child window moved
// or the frame grown so that a window shows whole.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace kestrane {

// The frame's outer rectangle: `outer` centred on the screen's available
// area, no larger than that area, so its title bar and menus stay on it.
//   FrameOnScreen({558, 534}, {0, 0, 1280, 1024}) -> {361, 245, 558, 534}
//   FrameOnScreen({558, 534}, {0, 0, 427, 341}) -> {0, 0, 427, 341} (QT_SCALE_FACTOR=3)
QRect FrameOnScreen(QSize outer, const QRect& available);

// The frame's outer rectangle grown by `missing` to the right and down, then
// moved back onto the available area as far as it went off, and no larger
// than that area.
//   GrownFrame({361, 245, 558, 534}, {0, 90}, {0, 0, 1280, 1024}) -> {361, 245, 558, 624}
//   GrownFrame({100, 400, 558, 534}, {0, 200}, {0, 0, 1280, 1024}) -> {100, 290, 558, 734}
QRect GrownFrame(const QRect& frame, QSize missing, const QRect& available);

// Where a child window of size `child` shows whole in a client area of size
// `client`, moved from `wanted` by the least; against the top-left corner
// along a side that cannot hold it.
//   PlaceWhole({120, 120}, {330, 350}, {558, 420}) -> {120, 70}
//   PlaceWhole({40, 40}, {540, 500}, {558, 420}) -> {18, 0}
QPoint PlaceWhole(QPoint wanted, QSize child, QSize client);

} // namespace kestrane

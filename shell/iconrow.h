#pragma once
// Minimised child windows stand as icons in a row along the bottom of the
// frame's client area.

class QMdiArea;
class QMdiSubWindow;

namespace kestrane {

// Minimises the window into the first free place of the row, from the left.
void MinimizeToIcon(QMdiArea* area, QMdiSubWindow* window);

// Lines up every minimised window along the bottom, keeping their order from
// left to right; windows in the normal state do not move.
void ArrangeIcons(QMdiArea* area);

} // namespace kestrane

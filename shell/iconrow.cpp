#include "iconrow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <vector>

namespace kestrane {
namespace {

std::vector<QMdiSubWindow*> Icons(const QMdiArea* area, const QMdiSubWindow* except = nullptr)
{
    std::vector<QMdiSubWindow*> icons;
    for (QMdiSubWindow* child : area->subWindowList())
        if (child != except && child->isMinimized() && child->isVisible())
            icons.push_back(child);
    return icons;
}

// Place i of the row: left to right, then a row further up when the width is used.
QPoint Slot(const QMdiArea* area, QSize icon, int index)
{
    const QRect client = area->viewport()->rect();
    const int perRow = std::max(1, client.width() / std::max(1, icon.width()));
    const int column = index % perRow;
    const int row = index / perRow;
    return {column * icon.width(), client.height() - (row + 1) * icon.height()};
}

} // namespace

void MinimizeToIcon(QMdiArea* area, QMdiSubWindow* window)
{
    const std::vector<QMdiSubWindow*> others = Icons(area, window);
    window->showMinimized();
    const QSize icon = window->size();
    for (int index = 0;; ++index) {
        const QRect place(Slot(area, icon, index), icon);
        const bool taken = std::any_of(others.begin(), others.end(),
                                       [&](const QMdiSubWindow* other) { return other->geometry().intersects(place); });
        if (!taken) {
            window->move(place.topLeft());
            return;
        }
    }
}

void ArrangeIcons(QMdiArea* area)
{
    std::vector<QMdiSubWindow*> icons = Icons(area);
    std::stable_sort(icons.begin(), icons.end(), [](const QMdiSubWindow* a, const QMdiSubWindow* b) {
        // The lowest row first, then from the left: the order the user sees.
        if (a->y() != b->y())
            return a->y() > b->y();
        return a->x() < b->x();
    });
    for (std::size_t i = 0; i < icons.size(); ++i)
        icons[i]->move(Slot(area, icons[i]->size(), static_cast<int>(i)));
}

} // namespace kestrane

#include "shell/iconrow.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace kestrane {

IconRow::IconRow(QMdiArea* area) : QObject(area), area_(area)
{
    area_->viewport()->installEventFilter(this);
}

void IconRow::track(QMdiSubWindow* window)
{
    // Connected after the frame's own handler, so this runs after its re-sort.
    connect(window, &QMdiSubWindow::windowStateChanged, this, [this, window] { stateChanged(window); });
}

void IconRow::stateChanged(QMdiSubWindow* window)
{
    // The tooltip shows an icon's full caption; on a window shown normally it
    // would pop up over every bare part of the form.
    if (window->isMinimized()) {
        if (!places_.contains(window))
            places_.insert(window, firstFreePlace());
        window->setToolTip(window->windowTitle());
    } else {
        places_.remove(window);
        window->setToolTip({});
    }
    place();
}

int IconRow::firstFreePlace() const
{
    int free = 0;
    while (std::find(places_.cbegin(), places_.cend(), free) != places_.cend())
        ++free;
    return free;
}

void IconRow::arrange()
{
    std::vector<QMdiSubWindow*> icons(places_.keyBegin(), places_.keyEnd());
    std::sort(icons.begin(), icons.end(),
              [this](QMdiSubWindow* a, QMdiSubWindow* b) { return places_.value(a) < places_.value(b); });
    for (std::size_t i = 0; i < icons.size(); ++i)
        places_[icons[i]] = static_cast<int>(i);
    place();
}

void IconRow::place()
{
    const QRect client = area_->viewport()->rect();
    for (auto it = places_.cbegin(); it != places_.cend(); ++it) {
        QMdiSubWindow* icon = it.key();
        const QSize size = icon->size();
        const int perRow = std::max(1, client.width() / std::max(1, size.width()));
        const int column = it.value() % perRow;
        const int row = it.value() / perRow;
        icon->move(column * size.width(), client.height() - (row + 1) * size.height());
    }
}

bool IconRow::eventFilter(QObject* watched, QEvent* event)
{
    // The frame re-sorts its icons when it is resized; put them back afterwards.
    if (event->type() == QEvent::Resize && watched == area_->viewport())
        QTimer::singleShot(0, this, &IconRow::place);
    return QObject::eventFilter(watched, event);
}

} // namespace kestrane

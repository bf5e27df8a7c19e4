#include "common/calcsubwindow.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>

namespace kestrane {

CalcSubWindow::CalcSubWindow(QWidget* form)
{
    setWidget(form);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(form->windowTitle());
    setObjectName(form->objectName() + QStringLiteral("Window"));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void CalcSubWindow::restore()
{
    if (isMinimized()) {
        showNormal();
        if (QMdiArea* area = mdiArea())
            area->setActiveSubWindow(this);
    }
}

void CalcSubWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    showMinimized();
}

} // namespace kestrane

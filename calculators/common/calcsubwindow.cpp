#include "calculators/common/calcsubwindow.h"

#include "calculators/common/accessibility.h"
#include "calculators/common/colours.h"
#include "calculators/common/formparts.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionTitleBar>
#include <QPainter>
#include <QPixmap>
#include <QStylePainter>

namespace kestrane {
namespace {

// The system menu keeps what works on a window of fixed size: Restore, Move,
// Minimize and Close. Qt offers Size, Maximize and Stay on Top besides.
void KeepFixedSizeCommands(QMenu* menu)
{
    const QStringList dropped = {QStringLiteral("Size"), QStringLiteral("Maximize"), QStringLiteral("Stay on Top")};
    for (QAction* action : menu->actions())
        if (dropped.contains(QString(action->text()).remove(QLatin1Char('&'))))
            menu->removeAction(action);
}

// Ctrl+F4 closes a child window, which minimises it, as its close button
// does; the system menu shows that key beside Close. The menu's action serves
// the key too, through the window, whichever of its fields has the focus.
void CloseWithCtrlF4(QMdiSubWindow* window)
{
    for (QAction* action : window->systemMenu()->actions()) {
        if (QString(action->text()).remove(QLatin1Char('&')) == QStringLiteral("Close")) {
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            window->addAction(action);
        }
    }
}

// The forms' own font, narrower than most title bars' bold or larger ones,
// so an icon's 60 or so pixels show more of its caption.
QFont IconCaptionFont()
{
    return ProgramFont();
}

} // namespace

CalcSubWindow::CalcSubWindow(QWidget* form)
    : resizable_(form->minimumSize() != form->maximumSize())
{
    setWidget(form);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(form->windowTitle());
    if (form->testAttribute(Qt::WA_SetWindowIcon))
        setWindowIcon(form->windowIcon());
    setObjectName(form->objectName() + QStringLiteral("Window"));
    if (resizable_) {
        resize(form->size() + (sizeHint() - form->sizeHint()));
    } else {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        KeepFixedSizeCommands(systemMenu());
    }
    CloseWithCtrlF4(this);
    InstallAccessibleInterfaces();
    connect(this, &QMdiSubWindow::windowStateChanged, this, &CalcSubWindow::fitToState);
    connect(this, &QMdiSubWindow::windowStateChanged, this, &CalcSubWindow::takeFocusWhenActivated);
}

CalcSubWindow::~CalcSubWindow()
{
    // QMdiSubWindow's own destructor changes the window state once more, when
    // this part of the object is already gone: the slot must not run then.
    disconnect(this, &QMdiSubWindow::windowStateChanged, this, &CalcSubWindow::fitToState);
    disconnect(this, &QMdiSubWindow::windowStateChanged, this, &CalcSubWindow::takeFocusWhenActivated);
}

void CalcSubWindow::fitToState(Qt::WindowStates before, Qt::WindowStates now)
{
    if ((before ^ now) & Qt::WindowMinimized) {
        QAccessible::State changed;
        changed.collapsed = true; // how the window's interface reports the icon
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }

    // Held to the form's size in the normal state; as an icon, a title bar
    // just wide enough to tell the calculators apart.
    if (now & Qt::WindowMinimized) {
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(kIconWidth, height());
    } else if (!resizable_) {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        setMinimumSize(minimumSizeHint());
    }
}

void CalcSubWindow::takeFocusWhenActivated(Qt::WindowStates before, Qt::WindowStates now)
{
    // Made active while the focus is elsewhere (Ctrl+Tab, the Window menu),
    // Qt gives the focus back to the field that had it when another window
    // was last brought up, even when that field has been disabled since (two
    // outcomes instead of four): the focus then lands nowhere, and neither
    // keys nor Ctrl+F4 reach the window. The field that had the focus last
    // takes it, when it still can; else the first one that can.
    if (!(now & Qt::WindowActive) || (before & Qt::WindowActive) || (now & Qt::WindowMinimized))
        return;
    QWidget* focus = QApplication::focusWidget();
    if (focus == this || isAncestorOf(focus))
        return;
    QWidget* last = widget() ? widget()->focusWidget() : nullptr;
    if (last && last->isEnabled() && last->isVisibleTo(this) && last->focusPolicy() != Qt::NoFocus)
        last->setFocus(Qt::OtherFocusReason);
    else
        focusNextChild();
}

void CalcSubWindow::restore()
{
    if (isMinimized()) {
        showNormal();
        if (QMdiArea* area = mdiArea())
            area->setActiveSubWindow(this);
    }
}

QStyleOptionTitleBar CalcSubWindow::iconTitleBar() const
{
    // The title bar of an icon keeps its system menu (Restore, Move, Close)
    // behind the pictogram; its buttons give their room to the caption.
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.rect = rect();
    option.icon = windowIcon();
    option.titleBarState = Qt::WindowMinimized;
    option.titleBarFlags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    option.subControls = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarSysMenu;
    const bool active = mdiArea() ? mdiArea()->activeSubWindow() == this : isActiveWindow();
    if (active) {
        option.state |= QStyle::State_Active;
        option.titleBarState |= QStyle::State_Active;
        option.palette.setCurrentColorGroup(QPalette::Active);
    } else {
        option.state &= ~QStyle::State_Active;
        option.palette.setCurrentColorGroup(QPalette::Inactive);
    }
    return option;
}

QRect CalcSubWindow::iconCaptionRect(const QStyleOptionTitleBar& option) const
{
    // The styles centre a caption between room kept on both sides; here it
    // takes everything right of the pictogram.
    constexpr int kGap = 3;
    const QRect menu = style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarSysMenu, this);
    return QRect(QPoint(menu.right() + 1 + kGap, 0), QPoint(width() - 1 - kGap, height() - 1));
}

QString CalcSubWindow::shownCaption() const
{
    if (!isMinimized())
        return windowTitle();
    const QFontMetrics metrics(IconCaptionFont());
    return metrics.elidedText(windowTitle(), Qt::ElideRight, iconCaptionRect(iconTitleBar()).width());
}

void CalcSubWindow::paintEvent(QPaintEvent* event)
{
    if (!isMinimized()) {
        QMdiSubWindow::paintEvent(event);
        return;
    }
    // The style draws the bar and the pictogram; the caption goes on after,
    // in whichever of the palette's two text colours reads better on the bar.
    const QStyleOptionTitleBar option = iconTitleBar();
    const qreal ratio = devicePixelRatioF();
    QPixmap bar(size() * ratio);
    bar.setDevicePixelRatio(ratio);
    bar.fill(Qt::transparent);
    {
        QStylePainter barPainter(&bar, this);
        barPainter.drawComplexControl(QStyle::CC_TitleBar, option);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, bar);

    const QRect caption = iconCaptionRect(option);
    const QColor under = bar.toImage().pixelColor((QPointF(caption.center()) * ratio).toPoint());
    QColor text = option.palette.color(QPalette::WindowText);
    const QColor highlighted = option.palette.color(QPalette::HighlightedText);
    if (Contrast(highlighted, under) > Contrast(text, under))
        text = highlighted;
    painter.setPen(text);
    painter.setFont(IconCaptionFont());
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, shownCaption());
}

void CalcSubWindow::mousePressEvent(QMouseEvent* event)
{
    // On an icon a click anywhere but on the pictogram restores the window;
    // the pictogram opens the system menu.
    if (isMinimized() && event->button() == Qt::LeftButton) {
        const QStyleOptionTitleBar option = iconTitleBar();
        const QRect menu = style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarSysMenu, this);
        if (!menu.contains(event->position().toPoint())) {
            iconPressed_ = true;
            event->accept();
            return;
        }
    }
    QMdiSubWindow::mousePressEvent(event);
}

void CalcSubWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (iconPressed_ && event->button() == Qt::LeftButton) {
        iconPressed_ = false;
        event->accept();
        if (rect().contains(event->position().toPoint()))
            restore();
        return;
    }
    QMdiSubWindow::mouseReleaseEvent(event);
}

void CalcSubWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    showMinimized();
}

} // namespace kestrane

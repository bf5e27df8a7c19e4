#include "shell/betcalc.h"

#include "shell/about.h"
#include "calculators/common/calcsubwindow.h"
#include "calculators/common/formparts.h"
#include "calculators/common/guard.h"
#include "shell/iconrow.h"
#include "shell/menubarkeys.h"
#include "shell/placement.h"
#include "shell/settings.h"
#include "shell/shellopen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace kestrane {
namespace {

// Ctrl+X is Exit's specified key; Ctrl+Q is the one most programs give it.
const QKeySequence kExitShortcut(Qt::CTRL | Qt::Key_X);
const QKeySequence kQuitShortcut(Qt::CTRL | Qt::Key_Q);

} // namespace

TFormBetCalc::TFormBetCalc(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormBetCalc"));
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    setFont(ProgramFont());
    resize(kOuterSize);

    createBanner();
    createActions();
    createMenus();
    for (QAction* item : {MenuArbCalc, MenuOddsCalc, MenuOddsConv, MenuOddsInverter, MenuParlCalc,
                          ProbabilityCalculator1})
        windows_.push_back({item, {}});
    static_assert(static_cast<int>(Calculator::Perc) == kCalculatorCount - 1);

    // A line edit claims Ctrl+X for Cut; Exit must win wherever the focus is.
    qApp->installEventFilter(this);
}

TFormBetCalc::~TFormBetCalc()
{
    qApp->removeEventFilter(this);
    // A child window changes its state once more as it is destroyed, which
    // happens after the client area has ceased to be one: the icons must not
    // be placed in it then.
    delete icons_;
    icons_ = nullptr;
}

void TFormBetCalc::createBanner()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel1 = MakePanel(central, "Panel1", {0, 0, kOuterSize.width(), 71}, Bevel::RaisedInLoweredOut);
    Panel1->setFixedHeight(71);
    Label1 = MakeLabel(Panel1, "Label1", 10, 10,
        QStringLiteral("EU Odds (decimal) MUST include a decimal point '.' or comma ',' (e.g. 1.45 or 2,00)."));
    Label2 = MakeLabel(Panel1, "Label2", 10, 30,
        QStringLiteral("UK Odds (fractional) MUST include a forward slash '/' (e.g. 4/6 or 1/1)."));
    Label3 = MakeLabel(Panel1, "Label3", 10, 50,
        QStringLiteral("US Odds (whole) MUST only be a positive(+) or negative(-) whole number (e.g. +250 or -150)."));

    MdiArea = new QMdiArea(central);
    MdiArea->setObjectName(QStringLiteral("MdiArea"));
    // Without scroll bars the area would ask for room for its largest window,
    // which would hold the frame larger than a small screen (a large scale
    // factor) and push its menus off it.
    MdiArea->setMinimumSize(1, 1);
    icons_ = new IconRow(MdiArea);
    layout->addWidget(Panel1);
    layout->addWidget(MdiArea, 1);
    setCentralWidget(central);
}

void TFormBetCalc::createActions()
{
    auto action = [this](const char* name, const QString& caption, void (TFormBetCalc::*handler)()) {
        auto* item = new QAction(caption, this);
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this, Guarded(this, handler));
        return item;
    };
    MenuArbCalc = action("MenuArbCalc", QStringLiteral("&Arbitrage Calculator"), &TFormBetCalc::MenuArbCalcClick);
    MenuOddsCalc = action("MenuOddsCalc", QStringLiteral("&Odds Calculator"), &TFormBetCalc::MenuOddsCalcClick);
    MenuOddsConv = action("MenuOddsConv", QStringLiteral("Odds Con&verter"), &TFormBetCalc::MenuOddsConvClick);
    MenuOddsInverter = action("MenuOddsInverter", QStringLiteral("Odds &Inverter"), &TFormBetCalc::MenuOddsInverterClick);
    MenuParlCalc = action("MenuParlCalc", QStringLiteral("&Parlay Calculator"), &TFormBetCalc::MenuParlCalcClick);
    ProbabilityCalculator1 = action("ProbabilityCalculator1", QStringLiteral("P&robability Calculator"),
                                    &TFormBetCalc::ProbabilityCalculator1Click);
    MenuArrangeAll = action("MenuArrangeAll", QStringLiteral("A&rrange All"), &TFormBetCalc::MenuArrangeAllClick);
    MenuCascade = action("MenuCascade", QStringLiteral("&Cascade"), &TFormBetCalc::MenuCascadeClick);
    MenuMinimize = action("MenuMinimize", QStringLiteral("&Minimize All"), &TFormBetCalc::MenuMinimizeClick);
    MenuExit = action("MenuExit", QStringLiteral("E&xit"), &TFormBetCalc::MenuExitClick);
    MenuExit->setShortcuts({kExitShortcut, kQuitShortcut});
    MenuExit->setShortcutContext(Qt::WindowShortcut);
    MenuHelpTopics = action("MenuHelpTopics", QStringLiteral("&Help Topics"), &TFormBetCalc::MenuHelpTopicsClick);
    MenuHelpTopics->setShortcut(QKeySequence(Qt::Key_F1));
    MenuHome = action("MenuHome", QString::fromUtf8(kHomePageCaption), &TFormBetCalc::MenuHomeClick);
    MenuAbout = action("MenuAbout", QStringLiteral("&About"), &TFormBetCalc::MenuAboutClick);
}

void TFormBetCalc::createMenus()
{
    MenuWindow = menuBar()->addMenu(QStringLiteral("Window"));
    MenuWindow->setObjectName(QStringLiteral("MenuWindow"));
    MenuWindow->addActions({MenuArbCalc, MenuOddsCalc, MenuOddsConv, MenuOddsInverter, MenuParlCalc,
                            ProbabilityCalculator1});
    MenuWindow->addSeparator()->setObjectName(QStringLiteral("N2"));
    MenuWindow->addActions({MenuArrangeAll, MenuCascade, MenuMinimize});
    MenuWindow->addSeparator()->setObjectName(QStringLiteral("N3"));
    MenuWindow->addAction(MenuExit);

    MenuTools = menuBar()->addMenu(QStringLiteral("Tools"));
    MenuTools->setObjectName(QStringLiteral("MenuTools"));

    MenuHelp = menuBar()->addMenu(QStringLiteral("Help"));
    MenuHelp->setObjectName(QStringLiteral("MenuHelp"));
    MenuHelp->addActions({MenuHelpTopics, MenuHome});
    MenuHelp->addSeparator()->setObjectName(QStringLiteral("N1"));
    MenuHelp->addAction(MenuAbout);

    InstallMenuBarKeys(menuBar());
}

QPoint TFormBetCalc::cascadePosition(int index) const
{
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, MdiArea) + 2;
    return {index * step, index * step};
}

CalcSubWindow* TFormBetCalc::addChild(QWidget* form)
{
    auto* child = new CalcSubWindow(form);
    MdiArea->addSubWindow(child);
    icons_->track(child);
    child->move(cascadePosition(childrenAdded_++));
    child->show();
    MdiArea->setActiveSubWindow(child);
    return child;
}

CalcSubWindow* TFormBetCalc::AddCalculator(Calculator which, QWidget* form)
{
    return windows_[static_cast<std::size_t>(which)].window = addChild(form);
}

QAction* TFormBetCalc::AddTool(const char* actionName, const QString& caption, std::function<QWidget*()> make)
{
    auto* item = new QAction(caption, this);
    item->setObjectName(QLatin1String(actionName));
    MenuTools->addAction(item);
    const std::size_t index = windows_.size();
    windows_.push_back({item, std::move(make)});
    connect(item, &QAction::triggered, this, [this, index] { RunGuarded([&] { openTool(windows_[index]); }); });
    return item;
}

CalcSubWindow* TFormBetCalc::ToolWindow(const QString& actionName) const
{
    for (const Kept& kept : windows_)
        if (kept.make && kept.item->objectName() == actionName)
            return kept.window;
    return nullptr;
}

// Unlike the Window menu's items, a tool comes to the front when asked for:
// the menu is how a user opens it, not only how an icon is brought back.
void TFormBetCalc::openTool(Kept& tool)
{
    if (!tool.window) {
        tool.window = addChild(tool.make());
    } else {
        tool.window->restore();
        MdiArea->setActiveSubWindow(tool.window);
    }
    showWhole(tool.window);
}

// A window asked for is of no use half outside the client area, where no
// scroll bar reaches it: the frame grows to hold it, as far as the screen
// allows, and the window moves by the least that shows all of it.
void TFormBetCalc::showWhole(CalcSubWindow* child)
{
    const QSize missing = child->size() - MdiArea->viewport()->size();
    if ((missing.width() > 0 || missing.height() > 0) && windowState() == Qt::WindowNoState) {
        const QRect outer = GrownFrame(frameGeometry(), missing, screen()->availableGeometry());
        resize(size() + (outer.size() - frameGeometry().size()));
        move(outer.topLeft());
    }
    // A window that may be resized (the ledger's table) gives up what the
    // screen cannot hold, down to its least size.
    const QSize client = MdiArea->viewport()->size();
    const QSize fitting = child->size().boundedTo(client).expandedTo(child->minimumSizeHint().expandedTo(child->minimumSize()));
    if (fitting != child->size() && child->minimumSize() != child->maximumSize())
        child->resize(fitting);
    child->move(PlaceWhole(child->pos(), child->size(), client));
}

CalcSubWindow* TFormBetCalc::SubWindow(Calculator which) const
{
    return windows_[static_cast<std::size_t>(which)].window;
}

void TFormBetCalc::SetAboutBox(TFormAbout* about)
{
    about_ = about;
}

void TFormBetCalc::restore(Calculator which)
{
    if (CalcSubWindow* child = SubWindow(which))
        child->restore();
}

void TFormBetCalc::MenuArbCalcClick() { restore(Calculator::Arb); }
void TFormBetCalc::MenuOddsCalcClick() { restore(Calculator::OddsCalc); }
void TFormBetCalc::MenuOddsConvClick() { restore(Calculator::OddsConv); }
void TFormBetCalc::MenuOddsInverterClick() { restore(Calculator::OddsInverter); }
void TFormBetCalc::MenuParlCalcClick() { restore(Calculator::Parl); }
void TFormBetCalc::ProbabilityCalculator1Click() { restore(Calculator::Perc); }

void TFormBetCalc::MenuArrangeAllClick()
{
    icons_->arrange();
}

void TFormBetCalc::MenuCascadeClick()
{
    int index = 0;
    for (QMdiSubWindow* child : MdiArea->subWindowList(QMdiArea::StackingOrder)) {
        if (!child->isMinimized())
            child->move(cascadePosition(index++));
    }
}

void TFormBetCalc::MenuMinimizeClick()
{
    for (const Kept& kept : windows_)
        if (kept.window && !kept.window->isMinimized())
            kept.window->showMinimized();
}

void TFormBetCalc::MenuExitClick()
{
    close();
}

void TFormBetCalc::MenuHelpTopicsClick()
{
    OpenWithShell(QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/help.chm")));
}

void TFormBetCalc::MenuHomeClick()
{
    OpenWithShell(QUrl(QString::fromUtf8(kHomePageUrl)));
}

void TFormBetCalc::MenuAboutClick()
{
    if (about_)
        about_->exec();
}

bool TFormBetCalc::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle())
        placeOnceDecorated();
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        if (pressed == kExitShortcut || pressed == kQuitShortcut)
            return true; // left unaccepted, so the Exit shortcut fires
    }
    return QMainWindow::eventFilter(watched, event);
}

// The outer rectangle is fixed and centred on the screen, and cut to the
// screen where that is smaller (a large scale factor); the client area is what
// the window frame leaves of it. Without decorations the two are one.
void TFormBetCalc::placeOnScreen()
{
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect outer = FrameOnScreen(kOuterSize, screen()->availableGeometry());
    resize(outer.size().shrunkBy(frame));
    move(outer.topLeft()); // a window's position is that of its frame
}

// A window manager adds its frame around the window as it maps it, before
// the window is first exposed: then the client area shrinks to fit.
void TFormBetCalc::placeOnceDecorated()
{
    if (placedDecorated_ || !windowHandle() || windowHandle()->frameMargins().isNull())
        return;
    placedDecorated_ = true;
    if (windowState() == Qt::WindowNoState)
        placeOnScreen();
}

void TFormBetCalc::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!shownBefore_) {
        shownBefore_ = true;
        placeOnScreen();
    }
}

void TFormBetCalc::closeEvent(QCloseEvent* event)
{
    // Nothing is saved and nothing is asked: with the frame gone the program ends.
    event->accept();
}

} // namespace kestrane

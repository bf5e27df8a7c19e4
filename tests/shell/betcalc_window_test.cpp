// The main window: start-up order, the Window and Help menus, Exit, and the
// guard that reports an uncaught error.

#include "shell/betcalc.h"
#include "calculators/common/calcsubwindow.h"
#include "calculators/common/guard.h"
#include "calculators/common/systemseparator.h"
#include "odds/fperror.h"
#include "tests/support/recordingseam.h"
#include "tests/support/windowtest.h"
#include "shell/settings.h"
#include "shell/shellopen.h"
#include "shell/startup.h"
#include "tests/support/windowtestmain.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QTest>

#include <memory>

using kestrane::Calculator;
using kestrane::CalcSubWindow;
using kestrane::TFormBetCalc;
using kestrane::testing::RecordingSeam;

namespace {

const Calculator kMinimizeOrder[] = {Calculator::Arb, Calculator::OddsCalc, Calculator::OddsConv,
                                     Calculator::OddsInverter, Calculator::Parl, Calculator::Perc};
const Calculator kCreationOrder[] = {Calculator::Parl, Calculator::Arb, Calculator::OddsCalc,
                                     Calculator::OddsConv, Calculator::OddsInverter, Calculator::Perc};

// A calculator form of fixed size, as the Tools menu's windows are.
QWidget* SampleToolForm()
{
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("FormSampleTool"));
    form->setWindowTitle(QStringLiteral("Sample Tool"));
    form->setFixedSize(200, 100);
    return form;
}

// The title carries the project's version.
QString ApplicationTitle()
{
    return QStringLiteral("Kestrane Betting Calculator ") + QLatin1String(kestrane::kVersion);
}

} // namespace

class BetCalcWindowTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    void init()
    {
        WindowTest::init();
        opened_.clear();
        previousOpener_ = kestrane::SetUrlOpener([this](const QUrl& url) { opened_ << url; });
        frame_ = kestrane::CreateWindows();
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
    }

    void cleanup()
    {
        frame_.reset();
        kestrane::SetUrlOpener(previousOpener_);
        WindowTest::cleanup();
    }

    void titleAndBanner()
    {
        QCOMPARE(frame_->windowTitle(), ApplicationTitle());
        QCOMPARE(frame_->Label1->text(),
                 QStringLiteral("EU Odds (decimal) MUST include a decimal point '.' or comma ',' (e.g. 1.45 or 2,00)."));
        QCOMPARE(frame_->Label2->text(),
                 QStringLiteral("UK Odds (fractional) MUST include a forward slash '/' (e.g. 4/6 or 1/1)."));
        QCOMPARE(frame_->Label3->text(),
                 QStringLiteral("US Odds (whole) MUST only be a positive(+) or negative(-) whole number (e.g. +250 or -150)."));
        QCOMPARE(frame_->Panel1->height(), 71);
    }

    void menus()
    {
        const QList<QAction*> top = frame_->menuBar()->actions();
        QCOMPARE(top.size(), 3);
        QCOMPARE(top[0]->text(), QStringLiteral("Window"));
        QCOMPARE(top[1]->text(), QStringLiteral("Tools"));
        QCOMPARE(top[2]->text(), QStringLiteral("Help"));
        QStringList window;
        for (QAction* item : frame_->MenuWindow->actions())
            window << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QCOMPARE(window, (QStringList{"&Arbitrage Calculator", "&Odds Calculator", "Odds Con&verter", "Odds &Inverter",
                                      "&Parlay Calculator", "P&robability Calculator", "-", "A&rrange All", "&Cascade",
                                      "&Minimize All", "-", "E&xit"}));
        QCOMPARE(frame_->MenuExit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
        QStringList help;
        for (QAction* item : frame_->MenuHelp->actions())
            help << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QCOMPARE(help, (QStringList{"&Help Topics", QString::fromUtf8(kestrane::kHomePageCaption), "-", "&About"}));
        QStringList tools;
        for (QAction* item : frame_->MenuTools->actions())
            tools << item->text();
        QCOMPARE(tools, (QStringList{"&Bet Settler", "&Fair Odds", "&Lay and Hedge", "&Match Odds", "Bet Le&dger"}));
    }

    void startsCascadedInCreationOrderWithTheLastOnTop()
    {
        QList<QMdiSubWindow*> stacking = frame_->MdiArea->subWindowList(QMdiArea::StackingOrder);
        QList<QMdiSubWindow*> expected;
        for (Calculator which : kCreationOrder)
            if (CalcSubWindow* child = frame_->SubWindow(which))
                expected << child;
        QCOMPARE(stacking, expected);
        for (int i = 1; i < expected.size(); ++i) {
            QVERIFY(expected[i]->x() > expected[i - 1]->x());
            QVERIFY(expected[i]->y() > expected[i - 1]->y());
            QVERIFY(!expected[i]->isMinimized());
        }
        QCOMPARE(frame_->MdiArea->activeSubWindow(), expected.last());
    }

    void childWindowsHaveNoMaximiseButton()
    {
        for (QMdiSubWindow* child : frame_->MdiArea->subWindowList()) {
            QVERIFY(!(child->windowFlags() & Qt::WindowMaximizeButtonHint));
            QVERIFY(child->windowFlags() & Qt::WindowMinimizeButtonHint);
            QCOMPARE(child->minimumSize(), child->maximumSize());
        }
    }

    void closingMinimisesAndTheMenuRestoresWithText()
    {
        CalcSubWindow* conv = frame_->SubWindow(Calculator::OddsConv);
        auto* field = conv->findChild<QLineEdit*>(QStringLiteral("EditOdds"));
        field->setText(QStringLiteral("4/6"));
        const QRect normalPlace = conv->geometry();
        conv->close();
        QVERIFY(conv->isMinimized());
        QVERIFY(conv->isVisible());
        QCOMPARE(conv->width(), CalcSubWindow::kIconWidth);
        QVERIFY(conv->height() < normalPlace.height());
        frame_->MenuOddsConv->trigger();
        QVERIFY(!conv->isMinimized());
        QCOMPARE(conv->geometry(), normalPlace);
        QCOMPARE(frame_->MdiArea->activeSubWindow(), conv);
        QCOMPARE(field->text(), QStringLiteral("4/6"));
    }

    void restoringAWindowShownNormallyChangesNothing()
    {
        CalcSubWindow* conv = frame_->SubWindow(Calculator::OddsConv);
        QMdiSubWindow* onTop = frame_->MdiArea->activeSubWindow();
        QVERIFY(onTop != conv);
        const QList<QMdiSubWindow*> before = frame_->MdiArea->subWindowList(QMdiArea::StackingOrder);
        frame_->MenuOddsConv->trigger();
        QCOMPARE(frame_->MdiArea->subWindowList(QMdiArea::StackingOrder), before);
        QCOMPARE(frame_->MdiArea->activeSubWindow(), onTop);
    }

    void minimizeAllLinesIconsUpInMenuOrder_data()
    {
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<bool>("oneRow");
        QTest::newRow("start-up size: one row") << 0 << true;
        QTest::newRow("wide frame: one row") << 1000 << true;
        QTest::newRow("narrow frame: rows from the bottom up") << 300 << false;
    }

    // Icons fill the bottom row from the left, then the row above it.
    void minimizeAllLinesIconsUpInMenuOrder()
    {
        QFETCH(int, frameWidth);
        QFETCH(bool, oneRow);
        if (frameWidth > 0) {
            frame_->resize(frameWidth, frame_->height());
            QTest::qWait(10);
        }
        frame_->MenuMinimize->trigger();
        QList<QMdiSubWindow*> icons;
        for (Calculator which : kMinimizeOrder) {
            CalcSubWindow* child = frame_->SubWindow(which);
            QVERIFY(child->isMinimized());
            icons << child;
        }
        const QSize icon = icons[0]->size();
        const QRect client = frame_->MdiArea->viewport()->rect();
        const int perRow = client.width() / icon.width();
        const auto expectedPlace = [&](int i) {
            return QPoint((i % perRow) * icon.width(), client.height() - (i / perRow + 1) * icon.height());
        };
        for (int i = 0; i < icons.size(); ++i)
            QCOMPARE(icons[i]->pos(), expectedPlace(i));
        QCOMPARE(perRow >= icons.size(), oneRow);
        if (oneRow)
            QCOMPARE(icons.last()->geometry().bottom() + 1, client.height());

        frame_->MenuArrangeAll->trigger();
        for (int i = 0; i < icons.size(); ++i)
            QCOMPARE(icons[i]->pos(), expectedPlace(i));
    }

    // An icon shows only part of its caption; the whole of it stays at hand.
    void iconsGiveTheirFullCaptionAsTooltipAndName()
    {
        frame_->MenuMinimize->trigger();
        for (QMdiSubWindow* icon : frame_->MdiArea->subWindowList()) {
            const QString caption = icon->widget()->windowTitle();
            QCOMPARE(icon->windowTitle(), caption);
            QCOMPARE(icon->toolTip(), caption);
            QCOMPARE(QAccessible::queryAccessibleInterface(icon)->text(QAccessible::Name), caption);
        }
        CalcSubWindow* conv = frame_->SubWindow(Calculator::OddsConv);
        frame_->MenuOddsConv->trigger();
        QCOMPARE(conv->toolTip(), QString()); // none over the form itself
    }

    // Each calculator has a pictogram of its own, on its title bar and on its
    // icon, and the icon shows as much of the caption as fits beside it.
    void iconsCanBeToldApart()
    {
        frame_->MenuMinimize->trigger();
        frame_->MenuArrangeAll->trigger();
        QList<QImage> pictograms;
        for (Calculator which : kMinimizeOrder) {
            CalcSubWindow* icon = frame_->SubWindow(which);
            const QString caption = icon->windowTitle();
            const QImage pictogram = icon->windowIcon().pixmap(16, 16).toImage();
            QVERIFY2(!pictogram.isNull(), qPrintable(caption));
            QVERIFY2(!pictograms.contains(pictogram), qPrintable(caption + QStringLiteral(": the same pictogram")));
            pictograms << pictogram;

            // At least a word's start, cut with an ellipsis, or all of it.
            const QString cut = icon->shownCaption();
            QVERIFY2(cut == caption || (cut.endsWith(QChar(0x2026)) && cut.size() >= 5
                                        && caption.startsWith(cut.chopped(1))),
                     qPrintable(caption + QStringLiteral(" shown as ") + cut));

            // The pictogram is painted on the icon: its tile's colour is there.
            const QImage painted = icon->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QColor tile = pictogram.pixelColor(3, 1);
            const auto near = [&tile](const QColor& colour) {
                return qAbs(colour.red() - tile.red()) + qAbs(colour.green() - tile.green())
                           + qAbs(colour.blue() - tile.blue()) < 24;
            };
            bool found = false;
            for (int y = 0; y < painted.height() && !found; ++y)
                for (int x = 0; x < 24 && !found; ++x)
                    found = near(painted.pixelColor(x, y));
            QVERIFY2(found, qPrintable(caption + QStringLiteral(": no pictogram on the icon")));
        }
    }

    void aClickOnAnIconRestoresIt()
    {
        CalcSubWindow* conv = frame_->SubWindow(Calculator::OddsConv);
        conv->showMinimized();
        QVERIFY(conv->isMinimized());
        QTest::mouseClick(conv, Qt::LeftButton, {}, QPoint(conv->width() / 2, conv->height() / 2));
        QVERIFY(!conv->isMinimized());
        QCOMPARE(frame_->MdiArea->activeSubWindow(), conv);
    }

    void toolWindowIsMadeOnFirstUseAndClosingMinimisesIt()
    {
        int made = 0;
        QAction* item = frame_->AddTool("MenuSampleTool", QStringLiteral("&Sample Tool"), [&made] {
            ++made;
            return SampleToolForm();
        });
        QCOMPARE(frame_->MenuTools->actions().last(), item);
        QCOMPARE(frame_->ToolWindow(QStringLiteral("MenuSampleTool")), nullptr);
        const int before = frame_->MdiArea->subWindowList().size();

        item->trigger();
        CalcSubWindow* tool = frame_->ToolWindow(QStringLiteral("MenuSampleTool"));
        QVERIFY(tool);
        QCOMPARE(made, 1);
        QCOMPARE(frame_->MdiArea->subWindowList().size(), before + 1);
        QCOMPARE(frame_->MdiArea->activeSubWindow(), tool);
        QCOMPARE(tool->windowTitle(), QStringLiteral("Sample Tool"));
        QVERIFY(!(tool->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(tool->minimumSize(), tool->maximumSize());

        tool->close();
        QVERIFY(tool->isMinimized());
        item->trigger();
        QVERIFY(!tool->isMinimized());
        QCOMPARE(made, 1);
    }

    // A tool asked for again comes to the front, unlike a Window menu item.
    void toolAskedForAgainComesToTheFront()
    {
        QAction* item = frame_->AddTool("MenuSampleTool", QStringLiteral("&Sample Tool"), SampleToolForm);
        item->trigger();
        CalcSubWindow* tool = frame_->ToolWindow(QStringLiteral("MenuSampleTool"));
        frame_->MdiArea->setActiveSubWindow(frame_->SubWindow(Calculator::OddsConv));
        item->trigger();
        QCOMPARE(frame_->MdiArea->activeSubWindow(), tool);
        QCOMPARE(frame_->MdiArea->subWindowList(QMdiArea::StackingOrder).last(), tool);
    }

    void eachToolIsMadeOnFirstUse_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Bet Settler") << "MenuBetSettler" << "FormBetSettler" << "Bet Settler";
        QTest::newRow("Fair Odds") << "MenuFairOdds" << "FormFairOdds" << "Fair Odds";
        QTest::newRow("Lay and Hedge") << "MenuLayHedge" << "FormLayHedge" << "Lay and Hedge";
        QTest::newRow("Match Odds") << "MenuMatchOdds" << "FormMatchOdds" << "Match Odds";
    }

    void eachToolIsMadeOnFirstUse()
    {
        QFETCH(QString, item);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        auto* action = frame_->findChild<QAction*>(item);
        QVERIFY(action);
        QVERIFY(frame_->MenuTools->actions().contains(action));
        QCOMPARE(frame_->ToolWindow(item), nullptr);
        action->trigger();
        CalcSubWindow* tool = frame_->ToolWindow(item);
        QVERIFY(tool);
        QCOMPARE(tool->widget()->objectName(), form);
        QCOMPARE(tool->windowTitle(), caption);
        QCOMPARE(frame_->MdiArea->activeSubWindow(), tool);
        QCOMPARE(tool->minimumSize(), tool->maximumSize());
    }

    void minimizeAllMinimisesToolsAfterTheSix()
    {
        frame_->resize(1000, frame_->height());
        QTest::qWait(10);
        QAction* item = frame_->AddTool("MenuSampleTool", QStringLiteral("&Sample Tool"), SampleToolForm);
        item->trigger();
        CalcSubWindow* tool = frame_->ToolWindow(QStringLiteral("MenuSampleTool"));
        frame_->MenuMinimize->trigger();
        QVERIFY(tool->isMinimized());
        const CalcSubWindow* last = frame_->SubWindow(Calculator::Perc);
        QCOMPARE(tool->y(), last->y());
        QCOMPARE(tool->x(), last->x() + last->width());
    }

    // The outer rectangle, frame included: where the window system adds none, the
    // client area is the whole of it.
    void startsAtItsOuterSizeCentredOnTheScreen()
    {
        const QRect outer = frame_->frameGeometry();
        QCOMPARE(outer.size(), QSize(558, 534));
        const QPoint screenCentre = frame_->screen()->availableGeometry().center();
        QVERIFY2((outer.center() - screenCentre).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("frame centred at %1,%2").arg(outer.center().x()).arg(outer.center().y())));
    }

    // A one-pixel lowered outer bevel around a one-pixel raised inner one.
    void bannerHasARaisedInnerAndLoweredOuterBevel()
    {
        QCOMPARE(frame_->Panel1->frameShape(), QFrame::Box);
        QCOMPARE(frame_->Panel1->frameShadow(), QFrame::Sunken);
        QCOMPARE(frame_->Panel1->lineWidth(), 1);
        QCOMPARE(frame_->Panel1->midLineWidth(), 0);
        QCOMPARE(frame_->Panel1->frameWidth(), 2);
    }

    void restoringOneIconLeavesTheOthersInPlace()
    {
        frame_->MenuMinimize->trigger();
        QHash<QMdiSubWindow*, QPoint> places;
        for (QMdiSubWindow* child : frame_->MdiArea->subWindowList())
            places.insert(child, child->pos());
        CalcSubWindow* conv = frame_->SubWindow(Calculator::OddsConv);
        frame_->MenuOddsConv->trigger();
        QVERIFY(!conv->isMinimized());
        for (QMdiSubWindow* child : frame_->MdiArea->subWindowList())
            if (child != conv)
                QCOMPARE(child->pos(), places.value(child));
        conv->close(); // back into the free place it left
        QVERIFY(conv->isMinimized());
        QCOMPARE(conv->pos(), places.value(conv));
    }

    void arrangeAllClosesTheGapsKeepingTheOrder()
    {
        frame_->resize(1000, frame_->height());
        QTest::qWait(10);
        CalcSubWindow* conv = frame_->SubWindow(Calculator::OddsConv);
        const QPoint convNormal = conv->pos();
        frame_->MenuMinimize->trigger();
        frame_->MenuOddsConv->trigger();
        frame_->MenuArrangeAll->trigger();
        int i = 0;
        for (Calculator which : kMinimizeOrder) {
            CalcSubWindow* child = frame_->SubWindow(which);
            if (child == conv)
                continue;
            QCOMPARE(child->x(), i++ * child->width());
            QCOMPARE(child->geometry().bottom() + 1, frame_->MdiArea->viewport()->height());
        }
        QVERIFY(!conv->isMinimized());
        QCOMPARE(conv->pos(), convNormal);
    }

    void cascadeLeavesIconsAlone()
    {
        CalcSubWindow* conv = frame_->SubWindow(Calculator::OddsConv);
        conv->showMinimized();
        const QPoint iconPlace = conv->pos();
        frame_->MenuCascade->trigger();
        QVERIFY(conv->isMinimized());
        QCOMPARE(conv->pos(), iconPlace);
        QMdiSubWindow* first = nullptr;
        for (QMdiSubWindow* child : frame_->MdiArea->subWindowList(QMdiArea::StackingOrder))
            if (!child->isMinimized() && !first)
                first = child;
        QVERIFY(first);
        QCOMPARE(first->pos(), QPoint(0, 0));
    }

    void ctrlXInsideAnOddsFieldEndsTheProgram()
    {
        RecordingSeam seam;
        CalcSubWindow* conv = frame_->SubWindow(Calculator::OddsConv);
        frame_->MdiArea->setActiveSubWindow(conv);
        auto* field = conv->findChild<QLineEdit*>(QStringLiteral("EditOdds"));
        field->setText(QStringLiteral("4/6"));
        field->selectAll();
        field->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return field->hasFocus(); }));
        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(!frame_->isVisible());
        QCOMPARE(field->text(), QStringLiteral("4/6")); // not cut
        QVERIFY(seam.warnings.isEmpty());
    }

    // Ctrl+F4 in any field of a calculator does what its close button does,
    // for the six and the Tools windows alike; the system menu says so.
    void ctrlF4MinimisesACalculatorAsItsCloseButtonDoes_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("field");
        QTest::newRow("Arbitrage Calculator") << "MenuArbCalc" << "EditO1";
        QTest::newRow("Odds Calculator") << "MenuOddsCalc" << "EditHW";
        QTest::newRow("Odds Converter") << "MenuOddsConv" << "EditOdds";
        QTest::newRow("Odds Inverter") << "MenuOddsInverter" << "EditOdds";
        QTest::newRow("Parlay Calculator") << "MenuParlCalc" << "Edit1";
        QTest::newRow("Probability Calculator") << "ProbabilityCalculator1" << "EditO1";
        QTest::newRow("Bet Settler") << "MenuBetSettler" << "EditPrice1";
        QTest::newRow("Fair Odds") << "MenuFairOdds" << "EditPrice1";
        QTest::newRow("Lay and Hedge") << "MenuLayHedge" << "EditBackStake";
        QTest::newRow("Match Odds") << "MenuMatchOdds" << "EditHomePrice";
    }

    void ctrlF4MinimisesACalculatorAsItsCloseButtonDoes()
    {
        QFETCH(QString, item);
        QFETCH(QString, field);
        auto* action = frame_->findChild<QAction*>(item);
        QVERIFY(action);
        action->trigger();
        QMdiSubWindow* window = nullptr;
        for (QMdiSubWindow* sub : frame_->MdiArea->subWindowList())
            if (sub->windowTitle() == QString::fromLatin1(QTest::currentDataTag()))
                window = sub;
        QVERIFY(window);
        frame_->MdiArea->setActiveSubWindow(window);
        QLineEdit* edit = nullptr;
        for (QLineEdit* candidate : window->findChildren<QLineEdit*>())
            if (!edit && (field.isEmpty() ? !candidate->isReadOnly() && candidate->isEnabled()
                                          : candidate->objectName() == field))
                edit = candidate;
        QVERIFY(edit);
        edit->setText(QStringLiteral("5/2"));
        edit->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return edit->hasFocus(); }));

        QStringList close;
        for (QAction* command : window->systemMenu()->actions())
            if (QString(command->text()).remove(QLatin1Char('&')) == QStringLiteral("Close"))
                close << command->shortcut().toString();
        QCOMPARE(close, QStringList{QStringLiteral("Ctrl+F4")});

        QTest::keyClick(edit, Qt::Key_F4, Qt::ControlModifier);
        QVERIFY(window->isMinimized());
        QVERIFY(window->isVisible());
        QCOMPARE(window->width(), CalcSubWindow::kIconWidth);
        QCOMPARE(edit->text(), QStringLiteral("5/2"));
        QVERIFY(frame_->isVisible());
    }

    void f1OpensHelpTopicsFromAField()
    {
        CalcSubWindow* conv = frame_->SubWindow(Calculator::OddsConv);
        frame_->MdiArea->setActiveSubWindow(conv);
        auto* field = conv->findChild<QLineEdit*>(QStringLiteral("EditOdds"));
        field->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return field->hasFocus(); }));
        QTest::keyClick(field, Qt::Key_F1);
        QCOMPARE(opened_, QList<QUrl>{QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/help.chm")});
        QCOMPARE(frame_->MenuHelpTopics->shortcut(), QKeySequence(Qt::Key_F1));
    }

    // Beside the specified Ctrl+X, which stays Exit's first key.
    void ctrlQInsideAFieldEndsTheProgram()
    {
        CalcSubWindow* conv = frame_->SubWindow(Calculator::OddsConv);
        frame_->MdiArea->setActiveSubWindow(conv);
        auto* field = conv->findChild<QLineEdit*>(QStringLiteral("EditOdds"));
        field->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return field->hasFocus(); }));
        QTest::keyClick(field, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!frame_->isVisible());
        QCOMPARE(frame_->MenuExit->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)}));
    }

    void helpTopicsOpensTheHelpFileBesideTheProgram()
    {
        RecordingSeam seam;
        frame_->MenuHelpTopics->trigger();
        QCOMPARE(opened_.size(), 1);
        QCOMPARE(opened_[0], QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/help.chm"));
        QVERIFY(seam.warnings.isEmpty());
        QVERIFY(seam.errors.isEmpty());
    }

    void homePageOpensTheConfiguredAddress()
    {
        frame_->MenuHome->trigger();
        QCOMPARE(opened_, QList<QUrl>{QUrl(QString::fromUtf8(kestrane::kHomePageUrl))});
    }

    void uncaughtErrorShowsTheErrorBoxWithAFullStop_data()
    {
        QTest::addColumn<double>("dividend");
        QTest::addColumn<QString>("text");
        QTest::newRow("5 / 0") << 5.0 << "Floating point division by zero.";
        QTest::newRow("0 / 0") << 0.0 << "Invalid floating point operation.";
    }

    void uncaughtErrorShowsTheErrorBoxWithAFullStop()
    {
        QFETCH(double, dividend);
        QFETCH(QString, text);
        RecordingSeam seam;
        bool reachedTheEnd = false;
        kestrane::RunGuarded([&] {
            kestrane::Div(dividend, 0);
            reachedTheEnd = true;
        });
        QVERIFY(!reachedTheEnd);
        QCOMPARE(seam.errors, QStringList{text});
        QVERIFY(frame_->isVisible());
    }

    // The one test that drives the real modal box rather than the seam.
    void realErrorBoxIsModalWithTheTitleAsCaption()
    {
        QApplication::setApplicationName(QString::fromLatin1(kestrane::kApplicationTitle));
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            QTest::keyClick(box, Qt::Key_Return);
        });
        kestrane::ShowApplicationError(kestrane::kDivisionByZero);
        QCOMPARE(caption, ApplicationTitle());
        QCOMPARE(text, QStringLiteral("Floating point division by zero."));
        QCOMPARE(icon, QMessageBox::Critical);
    }

private:
    std::unique_ptr<TFormBetCalc> frame_;
    QList<QUrl> opened_;
    kestrane::UrlOpener previousOpener_;
};

KESTRANE_WINDOW_TEST(BetCalcWindowTest)
#include "betcalc_window_test.moc"

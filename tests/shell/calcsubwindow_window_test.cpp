// The frame's child window around a calculator: what its system menu offers
// and what it reports to a screen reader.

#include "calculators/common/calcsubwindow.h"
#include "calculators/oddsconv/oddsconv.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QTest>

using kestrane::CalcSubWindow;

namespace {

QStringList VisibleCommands(const QMenu* menu)
{
    QStringList commands;
    for (const QAction* action : menu->actions())
        if (action->isVisible() && !action->isSeparator())
            commands << QString(action->text()).remove(QLatin1Char('&'));
    return commands;
}

} // namespace

class CalcSubWindowTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    void systemMenuOffersOnlyWhatWorksOnAFixedSize_data()
    {
        QTest::addColumn<bool>("minimised");
        QTest::newRow("normal") << false;
        QTest::newRow("minimised") << true;
    }

    void systemMenuOffersOnlyWhatWorksOnAFixedSize()
    {
        QFETCH(bool, minimised);
        QMdiArea area;
        auto* window = new CalcSubWindow(new kestrane::TFormOddsConv);
        area.addSubWindow(window);
        area.resize(600, 500);
        area.show();
        window->show();
        if (minimised)
            window->showMinimized();
        QCOMPARE(VisibleCommands(window->systemMenu()),
                 (QStringList{QStringLiteral("Restore"), QStringLiteral("Move"), QStringLiteral("Minimize"),
                              QStringLiteral("Close")}));
    }

    void reportedMovableButNotResizable()
    {
        QMdiArea area;
        auto* window = new CalcSubWindow(new kestrane::TFormOddsConv);
        area.addSubWindow(window);
        area.show();
        window->show();
        QAccessibleInterface* reported = QAccessible::queryAccessibleInterface(window);
        QCOMPARE(reported->text(QAccessible::Name), QStringLiteral("Odds Converter"));
        QCOMPARE(reported->role(), QAccessible::Window);
        QVERIFY(reported->state().movable);
        QVERIFY(!reported->state().sizeable);
        // The form inside is still reached from the window.
        bool formFound = false;
        for (int i = 0; i < reported->childCount(); ++i)
            formFound |= reported->child(i)->object()->objectName() == QStringLiteral("FormOddsConv");
        QVERIFY(formFound);
    }
};

KESTRANE_WINDOW_TEST(CalcSubWindowTest)
#include "calcsubwindow_window_test.moc"

// What a screen reader finds in the running program: every control that can
// take the focus has a name, in every window.

#include "calculators/common/calcsubwindow.h"
#include "shell/betcalc.h"
#include "shell/startup.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include <QAccessible>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// Walks the accessible tree under `node` and lists every focusable control
// without a name, as its window, object name and class.
void CollectUnnamed(QAccessibleInterface* node, const QString& window, QStringList& unnamed, int depth = 0)
{
    QVERIFY(depth < 64);
    const QAccessible::State state = node->state();
    if (state.focusable && !state.invisible && node->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject* object = node->object();
        unnamed << QStringLiteral("%1: %2 (%3)")
                       .arg(window, object ? object->objectName() : QStringLiteral("?"),
                            object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("?"));
    }
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            CollectUnnamed(child, window, unnamed, depth + 1);
}

} // namespace

class AccessibilityWindowTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    void init()
    {
        WindowTest::init();
        frame_ = kestrane::CreateWindows();
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
    }

    void cleanup()
    {
        frame_.reset();
        WindowTest::cleanup();
    }

    void everyFocusableControlHasAName()
    {
        QStringList unnamed;
        const QList<QMdiSubWindow*> calculators = frame_->findChild<QMdiArea*>()->subWindowList();
        QCOMPARE(calculators.size(), 6);
        for (QMdiSubWindow* window : calculators)
            CollectUnnamed(QAccessible::queryAccessibleInterface(window), window->windowTitle(), unnamed);
        CollectUnnamed(QAccessible::queryAccessibleInterface(frame_.get()), frame_->windowTitle(), unnamed);
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("without a name:\n") + unnamed.join(QLatin1Char('\n'))));
    }

    // The name is what a sighted user reads beside the field: its row label
    // and its column, not the command line's caption.
    void fieldIsNamedAfterItsCaptions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("arbitrage odds") << "Arbitrage Calculator" << "EditO1" << "Odds 1";
        QTest::newRow("arbitrage wager") << "Arbitrage Calculator" << "EditS2" << "Wager 2";
        QTest::newRow("arbitrage win pay") << "Arbitrage Calculator" << "EditW3" << "Win Pay 3";
        QTest::newRow("arbitrage total") << "Arbitrage Calculator" << "EditST" << "Total Wager";
        QTest::newRow("arbitrage profit") << "Arbitrage Calculator" << "EditWT" << "Sure Profit";
        QTest::newRow("probability margin") << "Probability Calculator" << "EditMN" << "Margin";
        QTest::newRow("probability column") << "Probability Calculator" << "EditP4" << "Probability (%) 4";
        QTest::newRow("parlay leg") << "Parlay Calculator" << "Edit7" << "Leg 7";
        QTest::newRow("parlay wager") << "Parlay Calculator" << "EditS" << "Wager";
        QTest::newRow("parlay win pay") << "Parlay Calculator" << "EditWP" << "Win Pay";
        QTest::newRow("home wins") << "Odds Calculator" << "EditHW" << "Home Team Wins";
        QTest::newRow("away losses") << "Odds Calculator" << "EditAL" << "Away Team Losses";
        QTest::newRow("odds to convert") << "Odds Converter" << "EditOdds" << "Odds to convert";
        QTest::newRow("converter result") << "Odds Converter" << "LabelEU" << "EU Odds";
    }

    void fieldIsNamedAfterItsCaptions()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, name);
        QMdiSubWindow* found = nullptr;
        for (QMdiSubWindow* sub : frame_->findChild<QMdiArea*>()->subWindowList())
            if (sub->windowTitle() == window)
                found = sub;
        QVERIFY(found);
        QWidget* widget = found->findChild<QWidget*>(field);
        QVERIFY(widget);
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
    }

    void calculatorWindowsAreNotReportedResizable()
    {
        for (QMdiSubWindow* window : frame_->findChild<QMdiArea*>()->subWindowList()) {
            QAccessibleInterface* reported = QAccessible::queryAccessibleInterface(window);
            QVERIFY2(!reported->state().sizeable, qPrintable(window->windowTitle()));
            QCOMPARE(reported->text(QAccessible::Name), window->windowTitle());
        }
    }

private:
    std::unique_ptr<kestrane::TFormBetCalc> frame_;
};

KESTRANE_WINDOW_TEST(AccessibilityWindowTest)
#include "accessibility_window_test.moc"

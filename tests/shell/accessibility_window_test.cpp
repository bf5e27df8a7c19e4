// What a screen reader finds in the running program: every control that can
// take the focus has a name, in every window.

#include "calculators/common/calcsubwindow.h"
#include "shell/about.h"
#include "shell/betcalc.h"
#include "shell/shellopen.h"
#include "shell/startup.h"
#include "tests/shell/frametest.h"
#include "tests/support/windowtestmain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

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

// The names of the notifications among the children of `node`.
QStringList NotificationNames(QAccessibleInterface* node)
{
    QStringList names;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i); child && child->role() == QAccessible::Notification)
            names << child->text(QAccessible::Name);
    return names;
}

} // namespace

class AccessibilityWindowTest : public kestrane::testing::FrameWindowTest {
    Q_OBJECT

private slots:
    QMdiSubWindow* window(const QString& caption) const
    {
        for (QMdiSubWindow* sub : frame_->findChild<QMdiArea*>()->subWindowList())
            if (sub->windowTitle() == caption)
                return sub;
        return nullptr;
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

    // The Tools windows, opened as a user opens them, have no nameless control either.
    void everyFocusableToolControlHasAName()
    {
        QStringList unnamed;
        for (QAction* item : frame_->MenuTools->actions()) {
            item->trigger();
            QMdiSubWindow* tool = frame_->findChild<QMdiArea*>()->activeSubWindow();
            QVERIFY(tool);
            CollectUnnamed(QAccessible::queryAccessibleInterface(tool), tool->windowTitle(), unnamed);
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("without a name:\n") + unnamed.join(QLatin1Char('\n'))));
    }

    // Every list, spin box and check box of a Tools window is spoken by its
    // caption, not by the value it holds, and its caption's label is tied to it.
    void toolControlIsNamedByItsCaption_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label"); // the caption's label, whose buddy the control is
        QTest::newRow("bet type") << "MenuBetSettler" << "ComboBet" << "Bet type" << "LabelBet";
        QTest::newRow("each way") << "MenuBetSettler" << "CheckEachWay" << "Each way" << "";
        for (int leg = 1; leg <= 8; ++leg)
            QTest::addRow("result %d", leg) << "MenuBetSettler" << QStringLiteral("ComboResult%1").arg(leg)
                                            << QStringLiteral("Result %1").arg(leg) << QString();
        QTest::newRow("unit stake") << "MenuBetSettler" << "EditStake" << "Unit stake" << "LabelStake";
        QTest::newRow("places") << "MenuBetSettler" << "EditPlaces" << "Places" << "LabelPlaces";
        // Qt reports no label relation for a list view, whatever its buddy.
        QTest::newRow("working") << "MenuBetSettler" << "ListWorking" << "Working" << "";
        QTest::newRow("method") << "MenuFairOdds" << "ComboMethod" << "Method" << "LabelMethod";
        QTest::newRow("notation") << "MenuFairOdds" << "ComboNotation" << "Fair odds in" << "LabelNotation";
        QTest::newRow("kelly outcome") << "MenuFairOdds" << "SpinKellyOutcome" << "Kelly outcome"
                                       << "SpinKellyOutcomeLabel";
        QTest::newRow("budget") << "MenuFairOdds" << "EditBudget" << "Budget" << "EditBudgetLabel";
        QTest::newRow("bet kind") << "MenuLayHedge" << "ComboKind" << "Bet kind" << "LabelKind";
        QTest::newRow("open bet") << "MenuLayHedge" << "ComboOpen" << "Open bet" << "LabelOpen";
        QTest::newRow("exchange") << "MenuLayHedge" << "CheckExchange" << "Both bets on the exchange" << "";
        QTest::newRow("back stake") << "MenuLayHedge" << "EditBackStake" << "Back stake" << "LabelBackStake";
        QTest::newRow("commission") << "MenuLayHedge" << "EditCommission" << "Commission (%)" << "LabelCommission";
        QTest::newRow("home expected goals") << "MenuMatchOdds" << "EditHomeGoals" << "Home expected goals"
                                             << "EditHomeGoalsLabel";
        QTest::newRow("rho") << "MenuMatchOdds" << "EditRho" << "Rho" << "EditRhoLabel";
        QTest::newRow("model") << "MenuMatchOdds" << "ComboModel" << "Model" << "ComboModelLabel";
        QTest::newRow("home team") << "MenuMatchOdds" << "ComboHomeTeam" << "Home team" << "ComboHomeTeamLabel";
        QTest::newRow("away team") << "MenuMatchOdds" << "ComboAwayTeam" << "Away team" << "ComboAwayTeamLabel";
        QTest::newRow("draw price") << "MenuMatchOdds" << "EditDrawPrice" << "Draw price" << "EditDrawPriceLabel";
        QTest::newRow("match method") << "MenuMatchOdds" << "ComboMethod" << "Method" << "ComboMethodLabel";
        QTest::newRow("match notation") << "MenuMatchOdds" << "ComboNotation" << "Fair odds in" << "ComboNotationLabel";
        QTest::newRow("asian line") << "MenuMatchOdds" << "ComboAsianLine" << "Asian line" << "ComboAsianLineLabel";
        QTest::newRow("asian push") << "MenuMatchOdds" << "EditAsianPush" << "Push (%)" << "EditAsianPushLabel";
        QTest::newRow("markets") << "MenuMatchOdds" << "GridMarkets" << "Markets" << "";
        QTest::newRow("score grid") << "MenuMatchOdds" << "ScoreGrid" << "Score grid" << "";
    }

    void toolControlIsNamedByItsCaption()
    {
        QFETCH(QString, item);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, label);
        frame_->findChild<QAction*>(item)->trigger();
        QMdiSubWindow* tool = frame_->findChild<QMdiArea*>()->activeSubWindow();
        QVERIFY(tool);
        auto* widget = tool->findChild<QWidget*>(control);
        QVERIFY(widget);
        QAccessibleInterface* reported = QAccessible::queryAccessibleInterface(widget);
        QCOMPARE(reported->text(QAccessible::Name), name);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // The item shown is the value, and the text Orca reads after the caption.
            QCOMPARE(reported->text(QAccessible::Value), combo->currentText());
            QAccessibleTextInterface* shown = reported->textInterface();
            QVERIFY(shown);
            QCOMPARE(shown->text(0, shown->characterCount()), combo->currentText());
        }
        if (label.isEmpty())
            return;
        auto* caption = tool->findChild<QLabel*>(label);
        QVERIFY(caption);
        QCOMPARE(caption->buddy(), widget);
        bool labelled = false;
        for (const auto& [other, relation] : reported->relations(QAccessible::Label))
            labelled = labelled || other->object() == caption;
        QVERIFY2(labelled, "no label relation to its caption");
    }

    // After Convert Odds each result label is renamed with its value, while
    // the focus stays where it was. (The offscreen platform has no
    // accessibility bridge, so Qt delivers no events here to count.)
    void resultLabelsAnnounceTheirValues()
    {
        QMdiSubWindow* converter = window(QStringLiteral("Odds Converter"));
        QVERIFY(converter);
        auto* odds = converter->findChild<QLineEdit*>(QStringLiteral("EditOdds"));
        odds->setText(QStringLiteral("4/6"));
        odds->setFocus();
        QWidget* focused = QApplication::focusWidget();
        converter->findChild<QPushButton*>(QStringLiteral("BitBtnConv"))->click();

        const std::pair<const char*, QString> expected[] = {{"LabelEU", QStringLiteral("EU Odds = 1.67")},
                                                            {"LabelUK", QStringLiteral("UK Odds = 2/3")},
                                                            {"LabelUS", QStringLiteral("US Odds = -150")}};
        for (const auto& [name, spoken] : expected) {
            auto* label = converter->findChild<QLabel*>(QLatin1String(name));
            QAccessibleInterface* reported = QAccessible::queryAccessibleInterface(label);
            QCOMPARE(reported->text(QAccessible::Name), spoken);
            QCOMPARE(reported->role(), QAccessible::StaticText);
        }
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    // Orca speaks a notification each time it is reported shown, though it
    // passes over name changes of labels and fields without the focus. After
    // a calculation the frame holds one named by its results, in the order
    // they were written, and the focus stays on the button.
    void calculationIsAnnouncedByANotification_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("outcomes"); // the radio button to check first, if any
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("announced");
        QTest::newRow("converter labels")
            << "Odds Converter" << "" << QStringList{"EditOdds"} << QStringList{"4/6"} << "BitBtnConv"
            << "EU Odds = 1.67, UK Odds = 2/3, US Odds = -150";
        QTest::newRow("inverter labels")
            << "Odds Inverter" << "" << QStringList{"EditOdds"} << QStringList{"4/6"} << "BitBtnInv"
            << "EU Odds = 2.5, UK Odds = 3/2, US Odds = 150";
        QTest::newRow("probability fields")
            << "Probability Calculator" << "RadioButton2O" << QStringList{"EditO1", "EditO2"}
            << QStringList{"1.91", "1.91"} << "BitBtnCalcProf"
            << "Margin = 4.71, Probability (%) 1 = 50, Probability (%) 2 = 50";
        QTest::newRow("match odds grid")
            << "Odds Calculator" << "" << QStringList{"EditHW", "EditHD", "EditHL", "EditAW", "EditAD", "EditAL"}
            << QStringList{"10", "5", "5", "6", "6", "8"} << "BitBtnCalcOdds"
            << "EU Odds 1 = 2.22, EU Odds X = 3.64, EU Odds 2 = 3.64, EU Odds 1X = 1.38, EU Odds X2 = 1.82, "
               "EU Odds 12 = 1.38, UK Odds 1 = 11 / 9, UK Odds X = 29 / 11, UK Odds 2 = 29 / 11, "
               "UK Odds 1X = 11 / 29, UK Odds X2 = 9 / 11, UK Odds 12 = 11 / 29, US Odds 1 = 122, "
               "US Odds X = 264, US Odds 2 = 264, US Odds 1X = -264, US Odds X2 = -122, US Odds 12 = -264, "
               "Probability (%) 1 = 45, Probability (%) X = 28, Probability (%) 2 = 28, "
               "Probability (%) 1X = 72, Probability (%) X2 = 55, Probability (%) 12 = 72";
    }

    void calculationIsAnnouncedByANotification()
    {
        QFETCH(QString, window);
        QFETCH(QString, outcomes);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, typed);
        QFETCH(QString, button);
        QFETCH(QString, announced);
        QMdiSubWindow* calculator = this->window(window);
        QVERIFY(calculator);
        if (!outcomes.isEmpty())
            calculator->findChild<QAbstractButton*>(outcomes)->click();
        for (qsizetype i = 0; i < fields.size(); ++i)
            calculator->findChild<QLineEdit*>(fields.at(i))->setText(typed.at(i));
        auto* pressed = calculator->findChild<QPushButton*>(button);
        pressed->setFocus();
        pressed->click();
        QCoreApplication::processEvents(); // the results are announced together, once the click returns
        QCOMPARE(NotificationNames(QAccessible::queryAccessibleInterface(frame_.get())), QStringList{announced});
        QCOMPARE(QApplication::focusWidget(), pressed);
    }

    void panelsAreGroupings()
    {
        QStringList frames;
        for (QMdiSubWindow* sub : frame_->findChild<QMdiArea*>()->subWindowList())
            for (QFrame* panel : sub->widget()->findChildren<QFrame*>(QRegularExpression(QStringLiteral("^Panel\\d$"))))
                if (!qobject_cast<QLabel*>(panel)
                    && QAccessible::queryAccessibleInterface(panel)->role() != QAccessible::Grouping)
                    frames << sub->windowTitle() + QStringLiteral(": ") + panel->objectName();
        QVERIFY2(frames.isEmpty(), qPrintable(frames.join(QStringLiteral(", "))));
        QCOMPARE(QAccessible::queryAccessibleInterface(frame_->Panel1)->role(), QAccessible::Grouping);
    }

    void multiplierReportsItsValueAndRange()
    {
        QMdiSubWindow* arbitrage = window(QStringLiteral("Arbitrage Calculator"));
        QVERIFY(arbitrage);
        QWidget* spin = arbitrage->findChild<QWidget*>(QStringLiteral("SpinEditM"));
        QAccessibleInterface* reported = QAccessible::queryAccessibleInterface(spin);
        QCOMPARE(reported->role(), QAccessible::SpinBox);
        QAccessibleValueInterface* value = reported->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 100);
        QCOMPARE(value->minimumValue().toInt(), 1);
        QCOMPARE(value->maximumValue().toInt(), 99999);
    }

    void minimisedWindowsReportIt()
    {
        QMdiSubWindow* parlay = window(QStringLiteral("Parlay Calculator"));
        QVERIFY(parlay);
        QAccessibleInterface* reported = QAccessible::queryAccessibleInterface(parlay);
        QVERIFY(!reported->state().collapsed);
        parlay->showMinimized();
        QVERIFY(reported->state().collapsed);
        QCOMPARE(reported->text(QAccessible::Description), QStringLiteral("Minimized"));
        QCOMPARE(reported->text(QAccessible::Name), QStringLiteral("Parlay Calculator"));
        parlay->showNormal();
        QVERIFY(!reported->state().collapsed);
        QVERIFY(reported->text(QAccessible::Description).isEmpty());
    }

    void aboutLinksAreFocusableLinksWithAPressAction()
    {
        QList<QUrl> opened;
        const auto previous = kestrane::SetUrlOpener([&opened](const QUrl& url) { opened << url; });
        kestrane::TFormAbout about;
        for (QLabel* link : {about.LabelHLink, about.Label3}) {
            QAccessibleInterface* reported = QAccessible::queryAccessibleInterface(link);
            QCOMPARE(reported->role(), QAccessible::Link);
            QCOMPARE(reported->text(QAccessible::Name), link->text());
            QVERIFY(reported->state().focusable);
            QAccessibleActionInterface* actions = reported->actionInterface();
            QVERIFY(actions);
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            actions->doAction(QAccessibleActionInterface::pressAction());
        }
        kestrane::SetUrlOpener(previous);
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.at(1).scheme(), QStringLiteral("mailto"));
    }

    void calculatorWindowsAreNotReportedResizable()
    {
        for (QMdiSubWindow* window : frame_->findChild<QMdiArea*>()->subWindowList()) {
            QAccessibleInterface* reported = QAccessible::queryAccessibleInterface(window);
            QVERIFY2(!reported->state().sizeable, qPrintable(window->windowTitle()));
            QCOMPARE(reported->text(QAccessible::Name), window->windowTitle());
        }
    }
};

KESTRANE_WINDOW_TEST(AccessibilityWindowTest)
#include "accessibility_window_test.moc"

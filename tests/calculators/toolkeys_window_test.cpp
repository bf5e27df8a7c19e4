// The keys of the Tools windows, as people expect them of any field: the
// clipboard's keys work and what is pasted is checked as what is typed, a
// refused key beeps and changes nothing, Enter presses the part's button, and
// Tab walks the inputs, then the button, then the results.

#include "calculators/betsettler/betsettler.h"
#include "calculators/fairodds/fairodds.h"
#include "calculators/layhedge/layhedge.h"
#include "tests/calculators/toolforms.h"
#include "tests/support/fields.h"
#include "tests/support/recordingseam.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using kestrane::testing::Field;
using kestrane::testing::RecordingSeam;

namespace {

// The field given the focus, its text set and the cursor at its end.
QLineEdit* Focus(QWidget& form, const QString& name, const QString& text)
{
    QLineEdit* field = Field(form, name);
    field->setFocus();
    // setText brings the text in without key events, so the keys a test sends afterwards are the
    // first the field sees.
    field->setText(text);
    // Moves the cursor without selecting, so that typed text is added to the field's text and
    // doesn't replace it.
    field->end(false);
    return field;
}

} // namespace

// The tests show real windows, because focus, Tab and the keys sent to the focused control need an
// active one. Most are tables over several windows: the _data slot names window and control as
// text, and the test makes the form by caption and finds the control by object name.
class ToolKeysWindowTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    // "12.5" must not become "125" nor "-5" become "5" without a word.
    void refusedKeyBeepsAndChangesNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        // `text` is what the field holds after all the keys, and `beeps` counts the keys refused
        // on the way.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("beeps");
        QTest::newRow("Rule 4 takes no point") << "Bet Settler" << "EditR41" << "12.5" << "125" << 1;
        QTest::newRow("Rule 4 takes no minus") << "Bet Settler" << "EditR41" << "-5" << "5" << 1;
        QTest::newRow("price takes no letter") << "Lay and Hedge" << "EditBackOdds" << "7a.8" << "7.8" << 1;
        // The minus and the "e" are each refused, which makes two beeps, and the digits 1 and 2
        // remain.
        QTest::newRow("budget takes no minus") << "Fair Odds" << "EditBudget" << "-1e2" << "12" << 2;
        QTest::newRow("a price typed whole") << "Fair Odds" << "EditPrice1" << "4/6" << "4/6" << 0;
    }

    void refusedKeyBeepsAndChangesNothing()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, beeps);
        RecordingSeam seam;
        const std::unique_ptr<QWidget> form = kestrane::testing::MakeToolForm(window);
        // Must come before Focus, as a control gets the keyboard focus only in an active window.
        QVERIFY(kestrane::testing::ShowActive(*form));
        QLineEdit* edit = Focus(*form, field, QString());
        // The keys arrive one by one and a refused one doesn't stop the rest: of "12.5" the point
        // is dropped and the 5 still goes in, giving "125".
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->text(), text);
        QCOMPARE(seam.beeps, beeps);
    }

    // A refused key leaves a selection where it was, as a key never typed.
    void refusedKeyKeepsTheSelection()
    {
        RecordingSeam seam;
        kestrane::TFormLayHedge form;
        QVERIFY(kestrane::testing::ShowActive(form));
        QLineEdit* edit = Focus(form, QStringLiteral("EditBackOdds"), QStringLiteral("12.5"));
        // With everything selected, an accepted key would replace the whole text, so the refusal
        // has to come before the selection is deleted.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_X);
        QCOMPARE(edit->text(), QStringLiteral("12.5"));
        QCOMPARE(edit->selectedText(), QStringLiteral("12.5"));
        QCOMPARE(seam.beeps, 1);
    }

    void pastedTextIsCheckedAsTypedText_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("byMenu"); // the context menu's Paste, else Ctrl+V
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("beeps");
        QTest::newRow("Ctrl+V a price") << "Lay and Hedge" << "EditLayOdds" << false << "5.5" << "5.5" << 0;
        // A paste beeps once however many characters it loses: three letters go here for one beep,
        // where typing them would be three refused keys.
        QTest::newRow("Ctrl+V letters and a price") << "Lay and Hedge" << "EditLayOdds" << false << "abc5.5" << "5.5" << 1;
        QTest::newRow("menu letters and a price") << "Fair Odds" << "EditPrice2" << true << "abc5.5" << "5.5" << 1;
        QTest::newRow("menu a fraction") << "Bet Settler" << "EditPrice1" << true << "9/2" << "9/2" << 0;
        // The line end counts as a refused character, so it costs a beep although the stake looks
        // complete.
        QTest::newRow("Ctrl+V a stake with a line end") << "Bet Settler" << "EditStake" << false << "10\n" << "10" << 1;
        QTest::newRow("menu Rule 4 with a point") << "Bet Settler" << "EditR43" << true << "12.5" << "125" << 1;
    }

    void pastedTextIsCheckedAsTypedText()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(bool, byMenu);
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        QFETCH(int, beeps);
        RecordingSeam seam;
        const std::unique_ptr<QWidget> form = kestrane::testing::MakeToolForm(window);
        QVERIFY(kestrane::testing::ShowActive(*form));
        QLineEdit* edit = Focus(*form, field, QString());
        // Set before the menu is made below, because the standard menu enables Paste according to
        // the clipboard at that moment, and a disabled action ignores trigger.
        QGuiApplication::clipboard()->setText(clipboard);
        if (byMenu) {
            // The caller owns the menu that createStandardContextMenu returns, hence the
            // unique_ptr.
            const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
            QAction* paste = nullptr;
            // The item is found by its text without the "&" that marks the access key. Only the
            // start is compared, as a shortcut may follow the word. This needs the English text of
            // the menu.
            for (QAction* item : menu->actions())
                if (item->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Paste")))
                    paste = item;
            // Without this a menu lacking Paste would lead to a null pointer on the next line.
            QVERIFY(paste);
            paste->trigger();
        } else {
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(edit->text(), text);
        QCOMPARE(seam.beeps, beeps);
    }

    // A result is copied whole, however little of it the field shows.
    void ctrlCCopiesAField_data()
    {
        // Inputs and results take the same test, since setText fills a field even where the user
        // can't type in it.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::newRow("an input") << "Lay and Hedge" << "EditBackStake";
        QTest::newRow("a result") << "Lay and Hedge" << "EditLayStake";
        QTest::newRow("a fair price") << "Fair Odds" << "EditFairOdds1";
        QTest::newRow("returns") << "Bet Settler" << "EditReturns";
    }

    void ctrlCCopiesAField()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        const std::unique_ptr<QWidget> form = kestrane::testing::MakeToolForm(window);
        QVERIFY(kestrane::testing::ShowActive(*form));
        QLineEdit* edit = Focus(*form, field, QStringLiteral("1234567.891011121314"));
        // Each row copies the same number, so without this the text left by the row before would
        // let a copy that does nothing pass.
        QGuiApplication::clipboard()->clear();
        // Ctrl+C takes only the selection, so the whole text is selected first.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1234567.891011121314"));
    }

    void enterPressesThePartsButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("button");
        // Lay and Hedge has two parts with a button each, so its rows check that Enter goes to the
        // button of the part that holds the focus, from results as well as inputs. The other two
        // windows have one button for all their rows here.
        QTest::newRow("lay stake") << "Lay and Hedge" << "EditBackStake" << "BitBtnLay";
        QTest::newRow("commission") << "Lay and Hedge" << "EditCommission" << "BitBtnLay";
        QTest::newRow("bet kind") << "Lay and Hedge" << "ComboKind" << "BitBtnLay";
        QTest::newRow("open stake") << "Lay and Hedge" << "EditOpenStake" << "BitBtnHedge";
        QTest::newRow("exchange box") << "Lay and Hedge" << "CheckExchange" << "BitBtnHedge";
        QTest::newRow("a hedge result") << "Lay and Hedge" << "EditIfLoses" << "BitBtnHedge";
        QTest::newRow("price 30") << "Fair Odds" << "EditPrice30" << "BitBtnRemoveMargin";
        QTest::newRow("kelly outcome") << "Fair Odds" << "SpinKellyOutcome" << "BitBtnRemoveMargin";
        QTest::newRow("method") << "Fair Odds" << "ComboMethod" << "BitBtnRemoveMargin";
        QTest::newRow("leg 8 rule 4") << "Bet Settler" << "EditR48" << "BitBtnSettle";
        QTest::newRow("each way") << "Bet Settler" << "CheckEachWay" << "BitBtnSettle";
        QTest::newRow("result 1") << "Bet Settler" << "ComboResult1" << "BitBtnSettle";
    }

    void enterPressesThePartsButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(QString, button);
        RecordingSeam seam;
        const std::unique_ptr<QWidget> form = kestrane::testing::MakeToolForm(window);
        QVERIFY(kestrane::testing::ShowActive(*form));
        QWidget* control = form->findChild<QWidget*>(focus);
        QVERIFY(control);
        control->setFocus();
        // The focus may arrive only once events are handled, so wait for it; a key sent too early
        // could go to another control.
        QVERIFY(QTest::qWaitFor([&] { return control->hasFocus(); }));
        auto* pressed = form->findChild<QPushButton*>(button);
        // The spy must be connected before the first key, as it counts only later clicks.
        QSignalSpy clicks(pressed, &QPushButton::clicked);
        // Every other button reports a failure if clicked. QFAIL returns only from the lambda, so
        // the test runs on, but the failure is recorded. The connections end with the buttons when
        // the form is destroyed.
        for (QPushButton* other : form->findChildren<QPushButton*>())
            if (other != pressed)
                connect(other, &QPushButton::clicked, this, [] { QFAIL("another button was pressed"); });
        // The key goes to whichever widget has the focus now, as a user's would, and not to the
        // named control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(clicks.count(), 1);
        // Enter on the number pad is a key code of its own, so a form that handles only Return
        // would stay at one click.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicks.count(), 2);
    }

    void tabGoesInputsThenButtonThenResults_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order"); // a stretch of the focus chain, from its first control
        // The only window walked in one stretch: the lay part's inputs, button and results, then
        // the same for the hedge part.
        QTest::newRow("Lay and Hedge")
            << "Lay and Hedge"
            << QStringList{"EditBackStake", "EditBackOdds", "EditLayOdds", "EditCommission", "ComboKind", "BitBtnLay",
                           "EditLayStake", "EditLiability", "EditIfBackWins", "EditIfLayWins", "EditKept", "ComboOpen",
                           "CheckExchange", "EditOpenStake", "EditOpenOdds", "EditCurrentOdds", "BitBtnHedge",
                           "EditHedgeStake", "EditHedgeLiability", "EditIfWins", "EditIfLoses"};
        // Starts at the last price, so the order among the earlier ones isn't checked here. The
        // results go outcome by outcome: probability, odds and stake of the first, then the
        // second.
        QTest::newRow("Fair Odds, after the prices")
            << "Fair Odds"
            << QStringList{"EditPrice30", "EditBudget", "SpinKellyOutcome", "EditYourProbability", "EditBankroll",
                           "EditKellyFraction", "BitBtnRemoveMargin", "EditFairProbability1", "EditFairOdds1",
                           "EditStake1", "EditFairProbability2"};
        QTest::newRow("Fair Odds, the last results")
            << "Fair Odds" << QStringList{"EditStake30", "EditMargin", "EditParameter", "EditKellyStake"};
        // Covers the first leg and the step into the second; the next row takes up the chain at
        // the last leg's Rule 4 field, leaving out the legs between.
        QTest::newRow("Bet Settler, the slip")
            << "Bet Settler"
            << QStringList{"ComboBet", "EditStake", "CheckEachWay", "EditFraction", "EditPlaces", "EditPrice1",
                           "ComboResult1", "EditPos1", "EditDH1", "EditR41", "EditPrice2"};
        QTest::newRow("Bet Settler, the button and results")
            << "Bet Settler"
            << QStringList{"EditR48", "BitBtnSettle", "EditLines", "EditTotal", "EditReturns", "EditMax",
                           "EditProfit", "ListWorking"};
    }

    void tabGoesInputsThenButtonThenResults()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        const std::unique_ptr<QWidget> form = kestrane::testing::MakeToolForm(window);
        QVERIFY(kestrane::testing::ShowActive(*form));
        QWidget* first = form->findChild<QWidget*>(order.first());
        first->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return first->hasFocus(); }));
        // The first name is read from the actual focus and not copied from `order`, so a control
        // that passes its focus on to another is noticed.
        QStringList walked{QApplication::focusWidget()->objectName()};
        // Starts at 1 because the first control already has the focus: the 21 names of Lay and
        // Hedge take 20 Tabs.
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        // Compared only after the whole walk, so one wrong step can shift every name after it; the
        // first difference is the one to look at.
        QCOMPARE(walked, order);
    }

    // Ctrl+C copies the selected lines of the working, Ctrl+A selects them all.
    void workingCopiesTheSelectedLines()
    {
        kestrane::TFormBetSettler form;
        QVERIFY(kestrane::testing::ShowActive(form));
        const QStringList lines{"Line 1: a", "Line 2: b", "Line 3: c", "Line 4: d"};
        // The lines are put in directly, so the test needs no settled bet.
        form.ListWorking->addItems(lines);
        form.ListWorking->setFocus();
        form.ListWorking->item(1)->setSelected(true);
        form.ListWorking->item(3)->setSelected(true);
        QTest::keyClick(form.ListWorking, Qt::Key_C, Qt::ControlModifier);
        // Lines come in list order, with a line end between them and none after the last.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Line 2: b\nLine 4: d"));
        QTest::keyClick(form.ListWorking, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form.ListWorking, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), lines.join(QLatin1Char('\n')));
    }
};

// The class is defined in a .cpp file, so moc's code for Q_OBJECT has to be included after it,
// where the full definition is visible.
KESTRANE_WINDOW_TEST(ToolKeysWindowTest)
#include "toolkeys_window_test.moc"

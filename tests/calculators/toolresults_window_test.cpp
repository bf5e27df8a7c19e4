// A result on screen belongs to the inputs on screen, in each Tools window:
// a change of any input empties its part's results, an emptied result takes
// back the colour it started on, a refused calculation leaves no old result
// standing, and a display choice shows the same results again at once.

#include "calculators/betsettler/betsettler.h"
#include "calculators/common/colours.h"
#include "calculators/fairodds/fairodds.h"
#include "calculators/layhedge/layhedge.h"
#include "tests/calculators/toolforms.h"
#include "tests/support/fields.h"
#include "tests/support/recordingseam.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

using kestrane::testing::Field;
using kestrane::testing::RecordingSeam;
using kestrane::testing::SetTexts;
using kestrane::testing::Texts;

namespace {

// Changes one input the way a user does: keys into a field, an item chosen,
// a box ticked, a value stepped.
void Change(QWidget& form, const QString& input, const QString& keys)
{
    QWidget* control = form.findChild<QWidget*>(input);
    // QVERIFY2 returns from this helper alone: a missing control is recorded as a failure of the
    // running test, whose own statements then go on.
    QVERIFY2(control, qPrintable(input));
    // Focus takes hold only in an active window, so the caller shows the form with ShowActive
    // before it comes here.
    control->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // Puts the cursor at the end and drops any selection, so the keys are added to the text
        // instead of replacing it: "10" with the key "2" becomes "102".
        edit->end(false);
        QTest::keyClicks(edit, keys);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // Steps to the next item and wraps after the last: with three items, index 2 goes to (2 +
        // 1) % 3 = 0. The combo needs at least two items, since with one the index stays where it
        // is and no change is signalled.
        combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        // Up adds one step, so the spin box has to start below its maximum; at the maximum the
        // value would stay and nothing would be tested.
        QTest::keyClick(spin, Qt::Key_Up);
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        QTest::keyClick(box, Qt::Key_Space);
    }
}

// The first name in each of these lists has a part of its own: changedInputEmptiesItsPartsResults
// asks only that field to hold text after the press, so it must be one that the button is sure to
// fill.
const QStringList kLayResults{"EditLayStake", "EditLiability", "EditIfBackWins", "EditIfLayWins", "EditKept"};
const QStringList kHedgeResults{"EditHedgeStake", "EditHedgeLiability", "EditIfWins", "EditIfLoses"};
const QStringList kSettlerResults{"EditLines", "EditTotal", "EditReturns", "EditMax", "EditProfit"};
// These names count from 1 and the form's arrays from 0: EditFairOdds1 is EditFairOdds[0], as
// notationReformatsAtOnce shows.
const QStringList kFairResults{"EditFairProbability1", "EditFairOdds1", "EditStake2", "EditMargin", "EditKellyStake"};

} // namespace

// Qt Test runs each private slot as a test, and a slot with a partner ending in _data once for
// each of that partner's rows. Every test builds its own form, so no input or result is carried
// over from one to the next.
class ToolResultsWindowTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    // Each row fills `fields` with `texts`, presses `button`, changes `input`, and then names the
    // results that must be empty and those that must be as they were.
    void changedInputEmptiesItsPartsResults_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("input");   // the input changed afterwards
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QStringList>("kept"); // the other part's results, which stay
        const QStringList lay{"EditBackStake", "EditBackOdds", "EditLayOdds", "EditCommission"};
        const QStringList hedge{"EditOpenStake", "EditOpenOdds", "EditCurrentOdds"};
        // Both parts are filled in every Lay and Hedge row, so a row can press one part's button
        // and change an input that belongs to the other.
        const QStringList both = lay + hedge;
        // Matched to `both` by position: four texts for the lay, then three for the hedge. A field
        // added to either list needs its text at the same place here.
        const QStringList bothTexts{"10", "8.8", "7.8", "0", "10", "8.8", "7.8"};
        QTest::newRow("back stake 10 made 12.34") << "Lay and Hedge" << both << bothTexts << "BitBtnLay"
                                                  << "EditBackStake" << kLayResults << QStringList{};
        QTest::newRow("bet kind") << "Lay and Hedge" << both << bothTexts << "BitBtnLay" << "ComboKind" << kLayResults
                                  << QStringList{};
        // The commission is listed with the lay inputs, but the hedge is worked out with it too,
        // so changing it has to empty the hedge results.
        QTest::newRow("commission, both parts") << "Lay and Hedge" << both << bothTexts << "BitBtnHedge"
                                                << "EditCommission" << kHedgeResults << QStringList{};
        QTest::newRow("open bet") << "Lay and Hedge" << both << bothTexts << "BitBtnHedge" << "ComboOpen"
                                  << kHedgeResults << QStringList{};
        QTest::newRow("exchange box") << "Lay and Hedge" << both << bothTexts << "BitBtnHedge" << "CheckExchange"
                                      << kHedgeResults << QStringList{};
        // The one row with nothing to empty. The check for a shown result then falls on the first
        // kept field, EditLayStake, and all five lay results must keep their texts.
        QTest::newRow("open stake leaves the lay") << "Lay and Hedge" << both << bothTexts << "BitBtnLay"
                                                   << "EditOpenStake" << QStringList{} << kLayResults;
        const QStringList slip{"EditStake", "EditPrice1", "EditPrice2"};
        const QStringList slipTexts{"10", "5/1", "2/1"};
        QTest::newRow("unit stake") << "Bet Settler" << slip << slipTexts << "BitBtnSettle" << "EditStake"
                                    << kSettlerResults << QStringList{};
        QTest::newRow("bet type") << "Bet Settler" << slip << slipTexts << "BitBtnSettle" << "ComboBet"
                                  << kSettlerResults << QStringList{};
        QTest::newRow("result 2") << "Bet Settler" << slip << slipTexts << "BitBtnSettle" << "ComboResult2"
                                  << kSettlerResults << QStringList{};
        QTest::newRow("each way") << "Bet Settler" << slip << slipTexts << "BitBtnSettle" << "CheckEachWay"
                                  << kSettlerResults << QStringList{};
        // EditR41 is not among the fields filled above, so the "2" is typed after whatever the
        // form itself starts that field with.
        QTest::newRow("rule 4 of leg 1") << "Bet Settler" << slip << slipTexts << "BitBtnSettle" << "EditR41"
                                         << kSettlerResults << QStringList{};
        // Two prices of 1.90 make a book with a margin to remove: 1 / 1.90 = 0.5263 each, 1.0526
        // together.
        const QStringList book{"EditPrice1", "EditPrice2", "EditBudget", "EditYourProbability", "EditBankroll"};
        const QStringList bookTexts{"1.90", "1.90", "100", "60", "1000"};
        QTest::newRow("price 2") << "Fair Odds" << book << bookTexts << "BitBtnRemoveMargin" << "EditPrice2"
                                 << kFairResults << QStringList{};
        // The book fills two prices only, so this key brings a third price into a book already
        // worked out, where the row before it alters a price that was used.
        QTest::newRow("price 3 typed") << "Fair Odds" << book << bookTexts << "BitBtnRemoveMargin" << "EditPrice3"
                                       << kFairResults << QStringList{};
        QTest::newRow("method") << "Fair Odds" << book << bookTexts << "BitBtnRemoveMargin" << "ComboMethod"
                                << kFairResults << QStringList{};
        QTest::newRow("budget") << "Fair Odds" << book << bookTexts << "BitBtnRemoveMargin" << "EditBudget"
                                << kFairResults << QStringList{};
        QTest::newRow("kelly outcome") << "Fair Odds" << book << bookTexts << "BitBtnRemoveMargin"
                                       << "SpinKellyOutcome" << kFairResults << QStringList{};
    }

    void changedInputEmptiesItsPartsResults()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, texts);
        QFETCH(QString, button);
        QFETCH(QString, input);
        QFETCH(QStringList, emptied);
        QFETCH(QStringList, kept);
        // Made before the form and so destroyed after it; it is in place for all that the form
        // reports, from its construction on.
        RecordingSeam seam;
        const std::unique_ptr<QWidget> form = kestrane::testing::MakeToolForm(window);
        QVERIFY(kestrane::testing::ShowActive(*form));
        // The inputs go in before the press, because a change after it would empty the very
        // results the test is about to read.
        SetTexts(*form, fields, texts);
        form->findChild<QPushButton*>(button)->click();
        // One list, with the emptied fields first and the kept ones after them; the comparisons
        // below split it again at emptied.size().
        const QStringList before = Texts(*form, emptied + kept);
        // Looks at the first text only, as the others may rightly be empty. Without this check a
        // button that did nothing would pass, since its fields would be empty afterwards as well.
        for (const QString& text : before.mid(0, 1))
            QVERIFY2(!text.isEmpty(), "the press showed no result");
        QList<QColor> colours;
        for (const QString& name : emptied)
            colours << kestrane::Background(Field(*form, name));

        // The key matters to line edits alone; Change steps or toggles the other controls and
        // ignores it.
        Change(*form, input, QStringLiteral("2"));
        // The expected value is a list of as many empty strings as there are names; where
        // `emptied` has no names, both sides are empty lists.
        QCOMPARE(Texts(*form, emptied), QStringList(emptied.size(), QString()));
        QCOMPARE(Texts(*form, kept), before.mid(emptied.size()));
        // The cast gives null for the other two windows, so only Bet Settler is asked to have
        // cleared its list of working too.
        if (auto* settler = qobject_cast<kestrane::TFormBetSettler*>(form.get()))
            QCOMPARE(settler->ListWorking->count(), 0);
        // Covers the press and the change alike: emptying results is silent, even when the input
        // is left half typed.
        QVERIFY(seam.warnings.isEmpty() && seam.errors.isEmpty());
    }

    // Green or red belongs to a profit shown: emptied, a field is back on the
    // colour it started on.
    void emptiedProfitTakesItsFirstColour_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("good");   // texts that give a profit
        QTest::addColumn<QStringList>("refused"); // texts that give an error or a refusal
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("profit");
        // Before commission, the first texts lay 10 × 8.8 / 7.8 = 11.28, and a winning back bet
        // leaves 78 − 11.28 × 6.8 = 1.28. Lay odds of 1.0 are then refused.
        QTest::newRow("lay refused") << "Lay and Hedge" << QStringList{"EditBackStake", "EditBackOdds", "EditLayOdds"}
                                     << QStringList{"10", "8.8", "7.8"} << QStringList{"10", "3.0", "1.0"}
                                     << "BitBtnLay" << "EditIfBackWins";
        // The refusal comes from a current price of "1/0", a fraction with a zero denominator.
        QTest::newRow("hedge refused") << "Lay and Hedge"
                                       << QStringList{"EditOpenStake", "EditOpenOdds", "EditCurrentOdds"}
                                       << QStringList{"10", "3.0", "3.1"} << QStringList{"10", "3.0", "1/0"}
                                       << "BitBtnHedge" << "EditIfLoses";
        // The second price is never set, so the refused texts fill leg 3 while leg 2 is skipped;
        // the good texts use leg 1 alone.
        QTest::newRow("slip refused") << "Bet Settler" << QStringList{"EditStake", "EditPrice1", "EditPrice3"}
                                      << QStringList{"10", "5/1", ""} << QStringList{"10", "5/1", "2/1"}
                                      << "BitBtnSettle" << "EditProfit";
    }

    void emptiedProfitTakesItsFirstColour()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, good);
        QFETCH(QStringList, refused);
        QFETCH(QString, button);
        QFETCH(QString, profit);
        RecordingSeam seam;
        const std::unique_ptr<QWidget> form = kestrane::testing::MakeToolForm(window);
        // Read before any press, while the field still has its starting colour, so the test does
        // not depend on what that colour is.
        const QColor first = kestrane::Background(Field(*form, profit));
        SetTexts(*form, fields, good);
        form->findChild<QPushButton*>(button)->click();
        QVERIFY(!Field(*form, profit)->text().isEmpty());
        // The press must really have coloured the field, or the last comparison would hold without
        // anything having been put back.
        QVERIFY(kestrane::Background(Field(*form, profit)) != first);
        // Changing the inputs already empties the results; the press that follows checks that a
        // refusal does not bring back the old text or colour.
        SetTexts(*form, fields, refused);
        form->findChild<QPushButton*>(button)->click();
        // Either list will do, as a refusal may be reported as a warning or as an error.
        QVERIFY(!seam.warnings.isEmpty() || !seam.errors.isEmpty());
        QCOMPARE(Field(*form, profit)->text(), QString());
        QCOMPARE(kestrane::Background(Field(*form, profit)), first);
    }

    // Pressed again on a book that does not read, Fair Odds shows nothing of
    // the book before it, as the other two windows do.
    void refusedBookLeavesNoOldResults()
    {
        RecordingSeam seam;
        kestrane::TFormFairOdds form;
        SetTexts(form, {"EditPrice1", "EditPrice2"}, {"2.5", "1.6"});
        form.BitBtnRemoveMargin->click();
        QVERIFY(!form.EditMargin->text().isEmpty());
        form.EditPrice[1]->blockSignals(true); // a book changed without a word, as a locale change does
        // With its signals blocked the field tells the form nothing, so the old results are still
        // on screen and only the next press can remove them.
        form.EditPrice[1]->setText(QStringLiteral("0.5"));
        form.EditPrice[1]->blockSignals(false);
        form.BitBtnRemoveMargin->click();
        // One warning in all: the first press gave none and the refused one gave a single message.
        QCOMPARE(seam.warnings.size(), 1);
        QCOMPARE(Texts(form, kFairResults), QStringList(kFairResults.size(), QString()));
    }

    // "Fair odds in" shows the book on screen in the new notation at once,
    // without another press and without its warnings again.
    void notationReformatsAtOnce()
    {
        RecordingSeam seam;
        kestrane::TFormFairOdds form;
        // Three notations in one book, 1.6667, 3 and 3.5 as decimals. Their inverses add up to 0.6
        // + 0.3333 + 0.2857 = 1.2190, and 1.6667 × 1.2190 = 2.0317 is shown as 2.03.
        SetTexts(form, {"EditPrice1", "EditPrice2", "EditPrice3"}, {"4/6", "+200", "3.5"});
        form.BitBtnRemoveMargin->click();
        QCOMPARE(form.EditFairOdds[0]->text(), QStringLiteral("2.03"));
        const QString probability = form.EditFairProbability[0]->text();
        form.ComboNotation->setCurrentIndex(form.ComboNotation->findText(QStringLiteral("UK")));
        // The fractions come from the figures, not from the text on screen: 2.0317 to three
        // decimals is 2.032, hence 129/125, where the displayed 2.03 would have given 103/100.
        QCOMPARE(Texts(form, {"EditFairOdds1", "EditFairOdds2", "EditFairOdds3"}),
                 QStringList({"129/125", "2657/1000", "3267/1000"}));
        QCOMPARE(form.EditFairProbability[0]->text(), probability);
        QVERIFY(seam.warnings.isEmpty());
        // With nothing worked out, a notation chosen shows nothing.
        form.EditPrice[2]->setText(QStringLiteral("3.6"));
        // The new third price has just emptied the results, so choosing a notation must not work
        // them out again behind the user's back.
        form.ComboNotation->setCurrentIndex(form.ComboNotation->findText(QStringLiteral("US")));
        QCOMPARE(form.EditFairOdds[0]->text(), QString());
        QVERIFY(seam.warnings.isEmpty());
    }

    // A figure wider than its field shows where it starts, never only its
    // last digits; the whole of it is in the tooltip and goes on the
    // clipboard with Ctrl+C.
    void wideResultShowsItsStart_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::newRow("returns") << "Bet Settler" << "EditReturns";
        QTest::newRow("parameter") << "Fair Odds" << "EditParameter";
        QTest::newRow("lay stake") << "Lay and Hedge" << "EditLayStake";
    }

    void wideResultShowsItsStart()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        const std::unique_ptr<QWidget> form = kestrane::testing::MakeToolForm(window);
        // The field needs its real width to tell whether a text fits, and the window must be
        // active for Ctrl+C to reach it.
        QVERIFY(kestrane::testing::ShowActive(*form));
        QLineEdit* result = Field(*form, field);
        const QString wide = QStringLiteral("12345678901234567890123456789.150601000000");
        // Set directly, without a calculation, so that the test is about the field alone.
        result->setText(wide);
        // A plain QLineEdit leaves the cursor at the end after setText and scrolls to it, which
        // would show the last digits.
        QCOMPARE(result->cursorPosition(), 0);
        QCOMPARE(result->toolTip(), wide);
        result->setFocus();
        // Nothing has been selected, and a plain QLineEdit copies only a selection; the result
        // field has to copy its whole text by itself.
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), wide);
        // A text that fits must also take away the tooltip of the wide one before it.
        result->setText(QStringLiteral("1.50"));
        QCOMPARE(result->toolTip(), QString()); // it shows whole
    }

    void marginCaptionGivesItsUnit()
    {
        kestrane::TFormFairOdds form;
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("EditMarginLabel"))->text(), QStringLiteral("Margin (%)"));
        // The unit belongs to the caption only; the name given to assistive tools stays without
        // it.
        QCOMPARE(form.EditMargin->accessibleName(), QStringLiteral("Margin"));
    }

    // Power's k is the one the command line reports: p = q^(1/k).
    void powerIsDescribedAsItComputes()
    {
        kestrane::TFormFairOdds form;
        form.ComboMethod->setCurrentIndex(form.ComboMethod->findText(QStringLiteral("Power")));
        // For two prices of 1.90, q = 0.5263 has to become 0.5, so 1/k = ln 0.5 / ln 0.5263 =
        // 1.080 and k = 0.926. Taking k itself as the power would describe a different parameter.
        QCOMPARE(form.LabelDescription->text(), QStringLiteral("Every inverse price q taken to the same power: q^(1/k)"));
    }
};

// The class has Q_OBJECT inside a .cpp file, so moc's output is included below, after the class it
// refers to.
KESTRANE_WINDOW_TEST(ToolResultsWindowTest)
#include "toolresults_window_test.moc"

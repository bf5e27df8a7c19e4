// A seeded storm of user actions on the Match Odds window: keys typed into
// its fields, the notation, the method and the Asian line chosen, prices of
// one's own typed into the table, and its buttons pressed. No action may end
// in the error box. After every action the markets on screen are none or the
// engine's for the expected goals on screen, every row in the notation
// chosen, and a refused press warns with the engine's own message.

#include "calculators/matchmodel/matchmodel.h"

#include "calculators/common/systemseparator.h"
#include "calculators/matchmodel/matchmodel_core.h"
#include "calculators/matchmodel/scoregridview.h"
#include "tests/storm/stormsettings.h"
#include "tests/support/recordingseam.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <iterator>
#include <random>

using kestrane::TFormMatchOdds;
using kestrane::testing::RecordingSeam;

namespace {

// Expected goals, rhos and prices as users type them, with some that do not
// read or lie outside the model's bounds.
const char* const kTyped[] = {"1.5", "1.2", "0.3", "2,75", "0", "20", "21", "3.4", "-0.1", "0.2", "0.9", "-2",
                              "4/6", "2.10", "+250", "-150", "x", ".", "", "1.01", "13/5", "2.25", "2.6", "1.95"};

// Both counts are handed to the storm settings, which return the number of actions and the seeds
// to run.
constexpr int kActions = 300;
constexpr int kSeeds = 2;

std::string Text(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

// What is wrong with the table: rows that the goals on screen do not give.
QString StaleMarkets(const TFormMatchOdds& form)
{
    // Without rows the score grid must be blank too. The caption of its first cell stands for the
    // whole grid.
    if (form.GridMarkets->rowCount() == 0)
        return form.ViewScores->CellCaption(0, 0).isEmpty() ? QString() : QStringLiteral("a grid without markets");
    const char separator = kestrane::DecimalSeparator();
    // Everything expected is computed afresh from the texts on screen, with no memory of earlier
    // actions. Markets left standing after an edit of the goals are therefore caught, whichever
    // action left them.
    const auto goals = kestrane::ReadGoals({Text(form.EditHomeGoals), Text(form.EditAwayGoals), Text(form.EditRho)},
                                           separator);
    if (!goals)
        return QStringLiteral("markets shown for goals that do not read: ") + QString::fromStdString(goals.error().message);
    const auto markets = kestrane::football::MarketsFor(*goals);
    if (!markets)
        return QStringLiteral("markets shown for goals the grid refuses");
    const std::vector<kestrane::MarketRow> rows = kestrane::MarketRows(*markets);
    // The counts must agree before the loop below, which uses the table's row number to index the
    // computed rows.
    if (static_cast<int>(rows.size()) != form.GridMarkets->rowCount())
        return QStringLiteral("%1 rows for %2 markets").arg(form.GridMarkets->rowCount()).arg(rows.size());
    // The notation is found by its position in the list, so the list and kFairNotations must keep
    // the same order. With nothing chosen, at() throws rather than reading out of range.
    const auto notation = kestrane::kFairNotations.at(static_cast<std::size_t>(form.ComboNotation->currentIndex())).notation;
    for (int row = 0; row < form.GridMarkets->rowCount(); ++row) {
        // No price of the user's is passed, because just the fair odds are compared and they do
        // not depend on it.
        const auto texts = kestrane::RowTexts(rows[static_cast<std::size_t>(row)], notation, std::nullopt, separator);
        const QString shown = form.GridMarkets->item(row, TFormMatchOdds::ColumnFairOdds)->text();
        if (shown != QString::fromStdString(texts.fair_odds))
            return QStringLiteral("%1 shows %2 for %3")
                .arg(QString::fromStdString(rows[static_cast<std::size_t>(row)].name), shown,
                     QString::fromStdString(texts.fair_odds));
    }
    // An exact comparison of doubles is right here: the same goals put through the same
    // computation give the same value.
    if (form.ViewScores->CellProbability(0, 0) != markets->grid.at(0, 0))
        return QStringLiteral("the grid is not the markets'");
    return {};
}

} // namespace

// One test run per seed: each builds its own window and warning record, acts on it at random, and
// checks the screen through StaleMarkets after every action.
class MatchOddsStormWindowTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    void everyActionLeavesTheEnginesMarkets_data()
    {
        QTest::addColumn<std::uint32_t>("seed");
        for (const std::uint32_t seed : kestrane::storm::StormSeeds(kSeeds))
            QTest::addRow("seed %u", seed) << seed;
    }

    void everyActionLeavesTheEnginesMarkets()
    {
        QFETCH(std::uint32_t, seed);
        // Declared before the window, the recorder is destroyed after it.
        RecordingSeam seam;
        TFormMatchOdds form;
        // The seed alone decides the actions, so a failing seed can be run again. The distribution
        // is left to the standard library, so another library may draw a different storm from the
        // same seed.
        std::mt19937 random(seed);
        // Gives 0 to n - 1, so n must be at least 1.
        const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        QLineEdit* const fields[] = {form.EditHomeGoals, form.EditAwayGoals, form.EditRho,       form.EditHomePrice,
                                     form.EditDrawPrice, form.EditAwayPrice, form.EditTotalLine, form.EditOverPrice,
                                     form.EditUnderPrice};
        const int actions = kestrane::storm::StormActions(kActions);
        for (int action = 0; action < actions; ++action) {
            // The record of warnings is not cleared between actions, so a new one is told by the
            // count having grown.
            const int warningsBefore = static_cast<int>(seam.warnings.size());
            QString did;
            // Typing holds three of the eight numbers, so fields change more often than any one
            // button is pressed.
            switch (pick(8)) {
            case 0:
            case 1:
            case 2: {
                QLineEdit* field = fields[pick(static_cast<int>(std::size(fields)))];
                const QString typed = QString::fromLatin1(kTyped[pick(static_cast<int>(std::size(kTyped)))]);
                field->setFocus();
                // Selecting the text and deleting it by key makes Qt report the change as a user's
                // edit, which setText on a line edit would not. An empty entry of kTyped leaves
                // the field empty.
                field->selectAll();
                QTest::keyClick(field, Qt::Key_Backspace);
                QTest::keyClicks(field, typed);
                did = field->objectName() + " typed " + typed;
                break;
            }
            case 3: {
                QTest::mouseClick(form.BitBtnPriceMatch, Qt::LeftButton);
                did = QStringLiteral("Price Match");
                // The outcome is worked out from the texts on screen, by the same two steps the
                // engine offers: read the goals, then ask for the markets.
                const auto goals = kestrane::ReadGoals(
                    {Text(form.EditHomeGoals), Text(form.EditAwayGoals), Text(form.EditRho)}, kestrane::DecimalSeparator());
                // Goals that do not read are turned into a failed markets result, so both kinds of
                // refusal are checked by the one branch below.
                const auto markets = goals ? kestrane::football::MarketsFor(*goals)
                                           : kestrane::Result<kestrane::football::Markets>(kestrane::Fail(goals.error()));
                if (markets) {
                    QVERIFY2(form.GridMarkets->rowCount() > 0, qPrintable(did));
                } else {
                    // A refusal must add exactly one warning with the engine's words, and must
                    // leave the table empty even if it held rows before.
                    QCOMPARE(seam.warnings.size(), warningsBefore + 1);
                    QCOMPARE(seam.warnings.back(), QString::fromStdString(markets.error().message));
                    QCOMPARE(form.GridMarkets->rowCount(), 0);
                }
                break;
            }
            case 4:
                // No outcome is predicted for this button. Whether it succeeds or refuses, the
                // checks after the switch apply: no error box, and markets that fit the goals on
                // screen.
                QTest::mouseClick(form.BitBtnFromPrices, Qt::LeftButton);
                did = QStringLiteral("From Prices");
                break;
            case 5:
                // Rows already shown must be rewritten in the new notation, which StaleMarkets
                // checks right after.
                form.ComboNotation->setCurrentIndex(pick(form.ComboNotation->count()));
                did = "notation " + form.ComboNotation->currentText();
                break;
            case 6:
                form.ComboAsianLine->setCurrentIndex(pick(form.ComboAsianLine->count()));
                form.ComboMethod->setCurrentIndex(pick(form.ComboMethod->count()));
                did = "line " + form.ComboAsianLine->currentText();
                break;
            case 7:
                // An empty table has no item to type into, and pick(0) would give the distribution
                // an invalid range.
                if (form.GridMarkets->rowCount() > 0) {
                    const int row = pick(form.GridMarkets->rowCount());
                    // Setting an item's text makes the table signal a changed item, as finishing
                    // an edit in the cell does. Entries such as "x" test that a bad price raises
                    // no error box.
                    form.GridMarkets->item(row, TFormMatchOdds::ColumnYourPrice)
                        ->setText(QString::fromLatin1(kTyped[pick(static_cast<int>(std::size(kTyped)))]));
                }
                did = QStringLiteral("your price");
                break;
            }
            // Errors are checked first, so a failure names the action and the message before the
            // table is examined.
            QVERIFY2(seam.errors.isEmpty(), qPrintable(did + ": " + seam.errors.join("; ")));
            const QString stale = StaleMarkets(form);
            // Seed and action number are enough to find the step again. The last two texts are
            // filled in by one arg call, so a place marker inside the first could not be replaced
            // by the second.
            QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("seed %1 action %2 (%3): %4").arg(seed).arg(action).arg(did, stale)));
        }
    }
};

// The .moc file included next holds the code generated for the Q_OBJECT class above, so it has to
// follow the class.
KESTRANE_WINDOW_TEST(MatchOddsStormWindowTest)
#include "matchmodel_storm_window_test.moc"

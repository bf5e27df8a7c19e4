/*
 * Drives the match odds form as a user would, by typed keys, clicks and an opened results file,
 * and compares what it shows with numbers asked directly of the football engine. Type fills the
 * fields, Cell reads the markets table by market name so that row order doesn't matter, and
 * EngineMarkets gives the expected side. Expected numbers are formatted in the test just as the
 * form should show them, so a change of scale or decimals in the form fails here too.
 */
#include "calculators/matchmodel/matchmodel.h"

#include "calculators/matchmodel/scoregridview.h"
#include "odds/football/fit.h"
#include "odds/football/markets.h"
#include "odds/football/results.h"
#include "tests/support/recordingseam.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using kestrane::ScoreGridView;
using kestrane::TFormMatchOdds;
using kestrane::testing::RecordingSeam;

namespace {

// KESTRANE_FOOTBALL_DATA must expand to a string literal, since the file name is joined to it at
// compile time.
const QString kSeason = QStringLiteral(KESTRANE_FOOTBALL_DATA "/england-tier1-2015.csv");

// Types into a field as a user does: the field emptied, then each key pressed.
void Type(QLineEdit* field, const QString& keys)
{
    // Keys go in at the cursor, so old text would mix with the new. With empty `keys` this line
    // alone does the work, which is how a test leaves a field empty.
    field->clear();
    QTest::keyClicks(field, keys);
}

// The row of the markets table that names `market`, or -1.
int RowOf(const TFormMatchOdds& form, const QString& market)
{
    // The first match wins, and an empty table skips the loop and gives -1.
    for (int row = 0; row < form.GridMarkets->rowCount(); ++row)
        if (form.GridMarkets->item(row, TFormMatchOdds::ColumnMarket)->text() == market)
            return row;
    return -1;
}

// A missing market gives an empty string, which fails a comparison with expected text instead of
// crashing, but can't be told from a cell that is there and blank.
QString Cell(const TFormMatchOdds& form, const QString& market, int column)
{
    const int row = RowOf(form, market);
    return row < 0 ? QString() : form.GridMarkets->item(row, column)->text();
}

// The result is dereferenced unchecked, so call it only with goals and rho that the engine
// accepts.
kestrane::football::Markets EngineMarkets(double home, double away, double rho)
{
    return *kestrane::football::MarketsFor({home, away, rho});
}

} // namespace

// Qt Test runs each private slot as a test; where a slot of the same name ending in _data exists,
// it runs first and the test then runs once for each row it added.
class MatchOddsWindowTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    void namesEveryControlForAScreenReader_data()
    {
        // Column names and types must agree with the QFETCH lines of the test, which look them up
        // at run time.
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        const std::pair<const char*, const char*> names[] = {
            {"EditHomeGoals", "Home expected goals"}, {"EditAwayGoals", "Away expected goals"},
            {"EditRho", "Rho"},                       {"EditHomePrice", "Home price"},
            {"EditDrawPrice", "Draw price"},          {"EditAwayPrice", "Away price"},
            {"GridMarkets", "Markets"},               {"ScoreGrid", "Score grid"},
            {"ComboAsianLine", "Asian line"},         {"ComboModel", "Model"},
            {"ComboHomeTeam", "Home team"},           {"ComboAwayTeam", "Away team"},
            {"ComboMethod", "Method"},                {"EditTotalLine", "Total line"},
            {"ComboNotation", "Fair odds in"},
        };
        // The object name doubles as the row name, so a failure says which control it was.
        for (const auto& [object, name] : names)
            QTest::newRow(object) << QString(object) << QString(name);
    }
    void namesEveryControlForAScreenReader()
    {
        QFETCH(QString, object);
        QFETCH(QString, name);
        TFormMatchOdds form;
        const QWidget* control = form.findChild<QWidget*>(object);
        // findChild gives null for an unknown name, and this stops the test before the pointer is
        // used.
        QVERIFY2(control, qPrintable(object));
        QCOMPARE(control->accessibleName(), name);
    }

    // Typed expected goals and Enter: every market in the table, the grid drawn,
    // the level Asian line's outcomes, each as the engine gives them.
    void typedGoalsShowTheMarketsAndTheGrid()
    {
        // Declared before the form so that it outlives it, locals being destroyed in reverse
        // order.
        RecordingSeam seam;
        TFormMatchOdds form;
        Type(form.EditHomeGoals, QStringLiteral("1.5"));
        Type(form.EditAwayGoals, QStringLiteral("1.2"));
        QTest::keyClick(form.EditAwayGoals, Qt::Key_Return);
        // Checked before the cells, so a refused input shows up as its warning and not as a
        // missing row.
        QCOMPARE(seam.warnings, QStringList());
        // No rho is typed, so the form has to price with 0 when its rho field is left alone.
        const auto markets = EngineMarkets(1.5, 1.2, 0);
        QCOMPARE(Cell(form, "Home", TFormMatchOdds::ColumnProbability),
                 QString::number(markets.home.probability * 100, 'f', 2));
        // Index 8 has to be the 2.5 line, so this depends on the order of the engine's totals.
        QCOMPARE(Cell(form, "Over 2.5", TFormMatchOdds::ColumnFairOdds),
                 QString::number(markets.totals[8].over.fair_odds, 'f', 2));
        QCOMPARE(form.ViewScores->CellProbability(1, 1), markets.grid.at(1, 1));
        QCOMPARE(form.ViewScores->CellCaption(1, 1), QString::number(markets.grid.at(1, 1) * 100, 'f', 1));
        // On the level line a draw returns the stake, so the push has the draw's probability. Half
        // wins need a quarter line, hence 0.00 below.
        QCOMPARE(form.EditAsianPush->text(), QString::number(markets.draw.probability * 100, 'f', 2));
        QCOMPARE(form.EditAsianHalfWon->text(), QStringLiteral("0.00"));
    }

    // A season fitted, two of its teams chosen with the keyboard: the goals
    // fields take the fit's expected goals and the table their markets.
    void fittedSeasonPricesAMatchOfTwoTeams()
    {
        RecordingSeam seam;
        TFormMatchOdds form;
        form.OpenResults(kSeason);
        QCOMPARE(seam.warnings, QStringList());
        QVERIFY(form.Fit().has_value());
        // 20 teams that each host the other 19 make 20 * 19 = 380 matches, so no row of the season
        // was dropped.
        QVERIFY2(form.LabelFit->text().contains(QStringLiteral("20 teams, 380 matches")), qPrintable(form.LabelFit->text()));

        form.ComboHomeTeam->setFocus();
        QTest::keyClicks(form.ComboHomeTeam, QStringLiteral("Arsenal"));
        form.ComboAwayTeam->setFocus();
        QTest::keyClicks(form.ComboAwayTeam, QStringLiteral("Chelsea"));
        // Checked before the click, so a name the keyboard failed to pick fails here and not later
        // as wrong goals.
        QCOMPARE(form.ComboHomeTeam->currentText(), QStringLiteral("Arsenal"));
        QCOMPARE(form.ComboAwayTeam->currentText(), QStringLiteral("Chelsea"));
        QTest::mouseClick(form.BitBtnUseTeams, Qt::LeftButton);
        QCOMPARE(seam.warnings, QStringList());

        // Predicted from the form's own fit: what is tested is the way from fit to fields, not the
        // quality of the fit.
        const auto expected = kestrane::football::PredictMatch(*form.Fit(), "Arsenal", "Chelsea");
        QVERIFY(expected.ok());
        // QCOMPARE allows doubles only a tiny relative difference, so the field must hold the
        // goals nearly in full, not rounded to two decimals.
        QCOMPARE(form.EditHomeGoals->text().toDouble(), expected->home_goals);
        QCOMPARE(form.EditAwayGoals->text().toDouble(), expected->away_goals);
        // The fit's rho goes in as well, so the form must carry it over along with the goals.
        const auto markets = EngineMarkets(expected->home_goals, expected->away_goals, expected->rho);
        QCOMPARE(Cell(form, "Draw", TFormMatchOdds::ColumnProbability),
                 QString::number(markets.draw.probability * 100, 'f', 2));
        QCOMPARE(form.ViewScores->CellProbability(0, 0), markets.grid.at(0, 0));
    }

    // Three prices typed and Enter: the expected goals solved, how far the
    // grid is from the fair book said, the markets shown.
    void pricesGiveTheExpectedGoals()
    {
        RecordingSeam seam;
        TFormMatchOdds form;
        Type(form.EditHomePrice, QStringLiteral("2.10"));
        Type(form.EditDrawPrice, QStringLiteral("3.40"));
        // A fraction among decimals: 13/5 is 13 / 5 + 1 = 3.60, the figure used in the sum below.
        Type(form.EditAwayPrice, QStringLiteral("13/5"));
        QTest::keyClick(form.EditAwayPrice, Qt::Key_Return);
        QCOMPARE(seam.warnings, QStringList());
        QVERIFY(!form.EditHomeGoals->text().isEmpty());
        QVERIFY(form.LabelMiss->text().startsWith(QStringLiteral("Largest distance")));
        // The margin is taken out in proportion: 0.4762 / (0.4762 + 0.2941 + 0.2778) = 0.4543, so
        // the cell reads 45.43. The solved goals must reproduce this to two decimals.
        const double fairHome = (1 / 2.10) / (1 / 2.10 + 1 / 3.40 + 1 / 3.60);
        QCOMPARE(Cell(form, "Home", TFormMatchOdds::ColumnProbability), QString::number(fairHome * 100, 'f', 2));
    }

    void refusedInputWarnsAndKeepsTheFields_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("away");
        QTest::addColumn<QString>("rho");
        QTest::addColumn<QString>("warning");
        // The bounds match -1 / 1.5 = -0.667 and 1 / (1.5 * 1.2) = 0.556, so 0.9 is too high for
        // these goals.
        QTest::newRow("rho out of bounds") << "1.5" << "1.2" << "0.9"
                                           << "rho 0.9 is outside -0.6666666666666666 to 0.5555555555555556 for "
                                              "expected goals 1.5 and 1.2";
        QTest::newRow("away empty") << "1.5" << "" << "0" << "Away expected goals is empty";
    }
    void refusedInputWarnsAndKeepsTheFields()
    {
        QFETCH(QString, home);
        QFETCH(QString, away);
        QFETCH(QString, rho);
        QFETCH(QString, warning);
        RecordingSeam seam;
        TFormMatchOdds form;
        Type(form.EditHomeGoals, home);
        Type(form.EditAwayGoals, away);
        Type(form.EditRho, rho);
        QTest::mouseClick(form.BitBtnPriceMatch, Qt::LeftButton);
        // Exactly one warning: a second one for the same click would fail as well.
        QCOMPARE(seam.warnings, QStringList{warning});
        QCOMPARE(form.EditHomeGoals->text(), home);
        QCOMPARE(form.EditAwayGoals->text(), away);
        QCOMPARE(form.EditRho->text(), rho);
        QCOMPARE(form.GridMarkets->rowCount(), 0);
    }

    void aResultsFileWithoutTheColumnsIsRefused()
    {
        RecordingSeam seam;
        TFormMatchOdds form;
        const QString path = QDir::temp().filePath(QStringLiteral("kestrane-no-columns.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Date,Home,Away\n2015-08-08,A,B\n");
        // Closing flushes the text to disk before the form reads it.
        file.close();
        form.OpenResults(path);
        // Removed ahead of the checks, because a failed check returns from the test at once and
        // would leave the file behind.
        QFile::remove(path);
        QCOMPARE(seam.warnings.size(), 1);
        QVERIFY2(seam.warnings[0].contains(QStringLiteral("Date,HomeTeam,AwayTeam,FTHG,FTAG")), qPrintable(seam.warnings[0]));
        QVERIFY(!form.Fit().has_value());
    }

    // A result on screen belongs to the inputs on screen; the notation and a
    // price of one's own change the texts at once.
    void resultsFollowTheInputs()
    {
        RecordingSeam seam;
        TFormMatchOdds form;
        Type(form.EditHomeGoals, QStringLiteral("1.5"));
        Type(form.EditAwayGoals, QStringLiteral("1.5"));
        QTest::keyClick(form.EditAwayGoals, Qt::Key_Return);
        // Also proves that the row exists, as Cell gives an empty text for a missing one.
        QCOMPARE(Cell(form, "Home or away", TFormMatchOdds::ColumnFairOdds).isEmpty(), false);

        form.ComboNotation->setCurrentIndex(1); // UK
        const QString uk = Cell(form, "Home", TFormMatchOdds::ColumnFairOdds);
        QVERIFY2(uk.contains('/'), qPrintable(uk));

        const int row = RowOf(form, "Home");
        // Setting the item's text stands for the user's edit of the cell. The price is decimal
        // although the table now shows UK odds.
        form.GridMarkets->item(row, TFormMatchOdds::ColumnYourPrice)->setText(QStringLiteral("5.0"));
        const double home = EngineMarkets(1.5, 1.5, 0).home.probability;
        // Value is the expected gain in percent: a probability of 0.3 at 5.0 would give (0.3 * 5 -
        // 1) * 100 = 50.00.
        QCOMPARE(Cell(form, "Home", TFormMatchOdds::ColumnValue), QString::number((home * 5 - 1) * 100, 'f', 2));

        form.ComboAsianLine->setCurrentIndex(form.ComboAsianLine->findText(QStringLiteral("-0.25")));
        // At -0.25 half the stake is on 0 and half on -0.5. A draw returns the first half and
        // loses the second, so half lost has the draw's probability.
        QCOMPARE(form.EditAsianHalfLost->text(), Cell(form, "Draw", TFormMatchOdds::ColumnProbability));

        // Turns "1.5" into "1." without Enter. The edit alone must clear the table, the Asian line
        // and the grid, and must do so without a warning.
        QTest::keyClick(form.EditHomeGoals, Qt::Key_Backspace);
        QCOMPARE(form.GridMarkets->rowCount(), 0);
        QCOMPARE(form.EditAsianWon->text(), QString());
        QCOMPARE(form.ViewScores->CellCaption(0, 0), QString());
        QCOMPARE(seam.warnings, QStringList());
    }
};

KESTRANE_WINDOW_TEST(MatchOddsWindowTest)
#include "matchmodel_window_test.moc"

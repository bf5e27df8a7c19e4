#include "calculators/betledger/betledger.h"

#include "calculators/betledger/betledger_core.h"
#include "calculators/betledger/betmodel.h"
#include "calculators/betledger/carry.h"
#include "calculators/betsettler/betsettler.h"
#include "calculators/common/calcsubwindow.h"
#include "ledger/betrow.h"
#include "ledger/ledger.h"
#include "tests/support/fields.h"
#include "tests/support/recordingseam.h"
#include "tests/support/tempfolder.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <fstream>

using kestrane::TFormBetLedger;
using kestrane::testing::RecordingSeam;
using kestrane::testing::ShowActive;
namespace ledger = kestrane::ledger;

namespace {

QLineEdit* Column(TFormBetLedger& form, ledger::Column column)
{
    return form.EditColumns[column];
}

// Types into a field as a user does: the field emptied, then each key pressed.
void Type(QLineEdit* field, const QString& keys)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, keys);
}

QList<QPointF> Points(QChartView* view, int series)
{
    const QList<QAbstractSeries*> all = view->chart()->series();
    if (series >= all.size())
        return {};
    return static_cast<QXYSeries*>(all[series])->points();
}

ledger::Bet Bet(const char* day, const char* bookmaker, const char* odds, const char* result)
{
    ledger::BetRow row;
    row[ledger::kDate] = day;
    row[ledger::kBookmaker] = bookmaker;
    row[ledger::kStake] = "10";
    row[ledger::kOdds] = odds;
    row[ledger::kResult] = result;
    return *ledger::ReadBetRow(row);
}

// A ledger file at `path` holding `bets`, closed again before a window opens it.
bool Stored(const std::string& path, const std::vector<ledger::Bet>& bets)
{
    auto book = ledger::Ledger::Open(path);
    return book.ok() && book->AddAll(bets).ok();
}

} // namespace

class BetLedgerWindowTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    void addsABetSettlesItAndRedrawsTheChartByKeys()
    {
        kestrane::test::TempFolder folder;
        TFormBetLedger form(nullptr, QString::fromStdString(folder.File("ledger.sqlite")));
        ShowActive(form);
        Type(Column(form, ledger::kDate), "2021-01-02 15:00");
        Type(Column(form, ledger::kStake), "10");
        Type(Column(form, ledger::kOdds), "2.37");
        Type(Column(form, ledger::kClosing), "2.25 3.40 3.32");
        Type(Column(form, ledger::kOutcome), "1");
        form.BitBtnAdd->setFocus();
        QTest::keyClick(form.BitBtnAdd, Qt::Key_Space);
        QCOMPARE(form.Model().rowCount(), 1);
        QVERIFY(Points(form.ChartBankroll, 0).isEmpty()); // open: nothing settled yet
        QCOMPARE(Points(form.ChartClv, 0).size(), 1);
        QVERIFY(std::abs(Points(form.ChartClv, 0)[0].y() - 1.3048) < 0.001);

        Type(form.EditResult, "won");
        QTest::keyClick(form.EditResult, Qt::Key_Return);
        QVERIFY(form.Model().bet(0).settled);
        const QList<QPointF> profit = Points(form.ChartBankroll, 0);
        QCOMPARE(profit.size(), 1);
        QCOMPARE(profit[0].y(), 13.70);
        const QList<QPointF> expected = Points(form.ChartBankroll, 1);
        QCOMPARE(expected.size(), 1);
        QVERIFY(std::abs(expected[0].y() - 0.1305) < 0.0001);
        QVERIFY2(form.LabelScores->text().contains("Profit = 13.70\n"), qPrintable(form.LabelScores->text()));
        QVERIFY(form.LabelScores->text().contains("CLV (fair, basic) = 1.30 % over 1 bets"));
        QCOMPARE(form.EditResult->text(), QString());
    }

    void refusedBetNamesTheFieldAndKeepsTheForm()
    {
        kestrane::test::TempFolder folder;
        RecordingSeam seam;
        TFormBetLedger form(nullptr, QString::fromStdString(folder.File("ledger.sqlite")));
        ShowActive(form);
        Type(Column(form, ledger::kStake), "1.2.3");
        Type(Column(form, ledger::kOdds), "2.0");
        Type(Column(form, ledger::kEvent), "Fulham v Arsenal");
        QTest::mouseClick(form.BitBtnAdd, Qt::LeftButton);
        QCOMPARE(seam.warnings, QStringList{"stake \"1.2.3\" is not an amount in whole cents above 0"});
        QCOMPARE(form.Model().rowCount(), 0);
        QCOMPARE(Column(form, ledger::kEvent)->text(), QStringLiteral("Fulham v Arsenal"));
        QCOMPARE(Column(form, ledger::kStake)->text(), QStringLiteral("1.2.3"));
        // Nothing was written: the file is made by the first bet added.
        QVERIFY(!QFile::exists(QString::fromStdString(folder.File("ledger.sqlite"))));
    }

    void priceFieldsTakeOnlyTheKeysOfAPrice()
    {
        kestrane::test::TempFolder folder;
        RecordingSeam seam;
        TFormBetLedger form(nullptr, QString::fromStdString(folder.File("ledger.sqlite")));
        Type(Column(form, ledger::kOdds), "2x.5");
        QCOMPARE(Column(form, ledger::kOdds)->text(), QStringLiteral("2.5"));
        Type(Column(form, ledger::kNote), "2x.5");
        QCOMPARE(Column(form, ledger::kNote)->text(), QStringLiteral("2x.5"));
    }

    void showsWhatAnotherProgramAdds()
    {
        kestrane::test::TempFolder folder;
        const std::string path = folder.File("ledger.sqlite");
        auto other = ledger::Ledger::Open(path);
        QVERIFY(other.ok());
        TFormBetLedger form(nullptr, QString::fromStdString(path));
        QCOMPARE(form.Model().rowCount(), 0);
        QVERIFY(other->Add(Bet("2021-01-02", "B365", "2.0", "won")).ok());
        QTRY_COMPARE(form.Model().rowCount(), 1);
        QVERIFY(other->Add(Bet("2021-01-03", "WH", "3.0", "lost")).ok());
        QTRY_COMPARE(form.Model().rowCount(), 2);
        QTRY_VERIFY(form.LabelScores->text().contains("Bets = 2\n"));
    }

    void followsAStreamOfBetsAsTheyCome()
    {
        kestrane::test::TempFolder folder;
        const std::string path = folder.File("ledger.sqlite");
        auto other = ledger::Ledger::Open(path);
        QVERIFY(other.ok());
        TFormBetLedger form(nullptr, QString::fromStdString(path));
        // A bet every 40 ms for 1.2 s: the window must show them while they
        // come, not only once the stream ends.
        int shown_while_coming = 0;
        for (int i = 0; i < 30; ++i) {
            QVERIFY(other->Add(Bet("2021-01-02", "B365", "2.0", "won")).ok());
            QTest::qWait(40);
            shown_while_coming = form.Model().rowCount();
        }
        QVERIFY2(shown_while_coming >= 20, qPrintable(QString::number(shown_while_coming)));
        QTRY_COMPARE(form.Model().rowCount(), 30);
    }

    void filterNarrowsTheTableAndItsScores()
    {
        kestrane::test::TempFolder folder;
        const std::string path = folder.File("ledger.sqlite");
        QVERIFY(Stored(path, {Bet("2021-01-02", "B365", "2.0", "won"), Bet("2021-01-03", "WH", "3.0", "lost"),
                              Bet("2021-02-03", "WH", "3.0", "won")}));
        TFormBetLedger form(nullptr, QString::fromStdString(path));
        QCOMPARE(form.GridBets->model()->rowCount(), 3);
        QTest::keyClicks(form.EditFilter, "wh");
        QCOMPARE(form.GridBets->model()->rowCount(), 2);
        QVERIFY2(form.LabelScores->text().startsWith("Bets = 2\n"), qPrintable(form.LabelScores->text()));
        QVERIFY(form.LabelScores->text().contains("Profit = 10.00\n"));
        Type(form.EditFilter, "2021-02");
        QCOMPARE(form.GridBets->model()->rowCount(), 1);
        QCOMPARE(Points(form.ChartBankroll, 0).size(), 1);
    }

    void sortsByMoneyAsNumbers()
    {
        kestrane::test::TempFolder folder;
        const std::string path = folder.File("ledger.sqlite");
        QVERIFY(Stored(path, {Bet("2021-01-02", "B365", "12.0", "won"), Bet("2021-01-03", "WH", "3.0", "won"),
                              Bet("2021-01-04", "WH", "2.0", "lost")}));
        TFormBetLedger form(nullptr, QString::fromStdString(path));
        form.GridBets->sortByColumn(static_cast<int>(kestrane::BetColumn::Profit), Qt::DescendingOrder);
        const auto profit = [&](int row) {
            return form.GridBets->model()->index(row, static_cast<int>(kestrane::BetColumn::Profit)).data().toString();
        };
        QCOMPARE(profit(0), QStringLiteral("110.00"));
        QCOMPARE(profit(1), QStringLiteral("20.00"));
        QCOMPARE(profit(2), QStringLiteral("-10.00"));
    }

    void choosingABetFillsTheFormAndSavingKeepsIt()
    {
        kestrane::test::TempFolder folder;
        const std::string path = folder.File("ledger.sqlite");
        QVERIFY(Stored(path, {Bet("2021-01-02", "B365", "2.0", "open")}));
        TFormBetLedger form(nullptr, QString::fromStdString(path));
        ShowActive(form);
        form.GridBets->selectRow(0);
        QCOMPARE(Column(form, ledger::kBookmaker)->text(), QStringLiteral("B365"));
        Type(Column(form, ledger::kBookmaker), "WH");
        QTest::mouseClick(form.BitBtnSave, Qt::LeftButton);
        QCOMPARE(QString::fromStdString(form.Model().bet(0).bookmaker), QStringLiteral("WH"));
        auto book = ledger::Ledger::Open(path);
        const auto history = book->History(form.Model().bet(0).id);
        QCOMPARE(history->size(), std::size_t{1});
        QCOMPARE(QString::fromStdString((*history)[0].who).endsWith("(Bet Ledger window)"), true);
    }

    void deleteAsksFirst()
    {
        kestrane::test::TempFolder folder;
        const std::string path = folder.File("ledger.sqlite");
        QVERIFY(Stored(path, {Bet("2021-01-02", "B365", "2.0", "won")}));
        TFormBetLedger form(nullptr, QString::fromStdString(path));
        ShowActive(form);
        QStringList asked;
        bool answer = false;
        form.SetConfirm([&](const QString& question) {
            asked << question;
            return answer;
        });
        form.GridBets->selectRow(0);
        QTest::mouseClick(form.BitBtnDelete, Qt::LeftButton);
        QCOMPARE(asked, QStringList{"Delete bet 1? Its history is kept."});
        QCOMPARE(form.Model().rowCount(), 1);
        answer = true;
        QTest::mouseClick(form.BitBtnDelete, Qt::LeftButton);
        QCOMPARE(form.Model().rowCount(), 0);
    }

    void damagedFileIsNamedAndLeftAsItIs()
    {
        kestrane::test::TempFolder folder;
        const std::string path = folder.File("ledger.sqlite");
        std::ofstream(path) << std::string(6000, 'x');
        RecordingSeam seam;
        TFormBetLedger form(nullptr, QString::fromStdString(path));
        ShowActive(form);
        QCOMPARE(seam.warnings.size(), 1);
        QVERIFY2(seam.warnings[0].contains("is damaged or not a database"), qPrintable(seam.warnings[0]));
        Type(Column(form, ledger::kStake), "1");
        Type(Column(form, ledger::kOdds), "2.0");
        QTest::mouseClick(form.BitBtnAdd, Qt::LeftButton);
        QCOMPARE(seam.warnings.size(), 2);
        QCOMPARE(seam.warnings[1], seam.warnings[0]);
        QCOMPARE(kestrane::test::FileBytes(path), std::string(6000, 'x'));
    }

    void namesItsPartsAndResizes()
    {
        kestrane::test::TempFolder folder;
        TFormBetLedger form(nullptr, QString::fromStdString(folder.File("ledger.sqlite")));
        QStringList names;
        for (QWidget* w : form.findChildren<QWidget*>())
            if (!w->accessibleName().isEmpty())
                names << w->accessibleName();
        for (const char* name : {"Bets", "Add Bet", "Result", "Scores", "Bankroll chart", "CLV chart", "Filter"})
            QVERIFY2(names.contains(name), name);
        auto* window = new kestrane::CalcSubWindow(new TFormBetLedger(nullptr, QString::fromStdString(folder.File("other.sqlite"))));
        QVERIFY(window->resizable());
        window->resize(1000, 800);
        window->show();
        QCOMPARE(window->size(), QSize(1000, 800));
        delete window;
    }

    void settlerCarriesItsSlipOver()
    {
        kestrane::test::TempFolder folder;
        TFormBetLedger form(nullptr, QString::fromStdString(folder.File("ledger.sqlite")));
        kestrane::SetLedgerOpener([&form] { return &form; });
        kestrane::TFormBetSettler settler;
        ShowActive(settler);
        settler.ComboBet->setCurrentText("trixie");
        QTest::keyClicks(settler.Legs[0].price, "5/1");
        QTest::keyClicks(settler.Legs[1].price, "2.5");
        QTest::keyClicks(settler.Legs[2].price, "+150");
        QTest::mouseClick(settler.BitBtnLedger, Qt::LeftButton);
        kestrane::SetLedgerOpener(nullptr);
        ShowActive(form);
        QCOMPARE(Column(form, ledger::kBetType)->text(), QStringLiteral("trixie"));
        QCOMPARE(Column(form, ledger::kLegs)->text(), QStringLiteral("5/1 won;2.5 won;+150 won"));
        QCOMPARE(Column(form, ledger::kStake)->text(), settler.EditStake->text());
        QTest::mouseClick(form.BitBtnAdd, Qt::LeftButton);
        QCOMPARE(form.Model().rowCount(), 1);
        QCOMPARE(form.Model().bet(0).total_stake_cents, 400);
    }
};

KESTRANE_WINDOW_TEST(BetLedgerWindowTest)
#include "betledger_window_test.moc"

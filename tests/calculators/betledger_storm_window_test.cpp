// A seeded storm of user actions on the Bet Ledger window: texts typed into
// any field of its form (columns that read and columns that do not), bets
// added, chosen, changed, settled and deleted (the question answered either
// way), the filter typed and cleared, the margin method changed. After every
// action the table holds exactly the bets the ledger file holds, read by a
// connection of its own; every press of Add Bet either added the bet the
// form reads as, or showed the reader's refusal and kept the form; and with
// no filter the scores are the library's for every bet.

#include "calculators/betledger/betledger.h"

#include "calculators/betledger/betledger_core.h"
#include "calculators/betledger/betmodel.h"
#include "calculators/common/systemseparator.h"
#include "ledger/betrow.h"
#include "ledger/ledger.h"
#include "tests/storm/stormsettings.h"
#include "tests/support/recordingseam.h"
#include "tests/support/tempfolder.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <functional>
#include <iterator>
#include <random>

using kestrane::TFormBetLedger;
using kestrane::testing::RecordingSeam;
namespace ledger = kestrane::ledger;

namespace {

// What a user might type into each column: texts that read, and some that do not.
const std::vector<std::vector<const char*>> kTyped = {
    /* date */ {"2021-01-02", "2021-02-03 15:00", "2021-13-01", "", "yesterday"},
    /* event */ {"Fulham v Arsenal", "", "Lyon, \"away\""},
    /* market */ {"1X2", "", "Over 2.5"},
    /* selection */ {"Arsenal", "Draw", ""},
    /* bookmaker */ {"B365", "WH", "Betfair", ""},
    /* stake */ {"10", "2.50", "0", "1.234", "", "1000000000"},
    /* odds */ {"2.37", "5/1", "+150", "-200", "1.0", "x", "", "6"},
    /* result */ {"won", "lost", "void", "placed pos=2", "won dh=2", "wn", ""},
    /* closing */ {"2.25 3.40 3.32", "1.9 1.9", "2.1", "2.1 -", ""},
    /* outcome */ {"1", "2", "3", "4", ""},
    /* bet */ {"", "singles", "doubles", "trixie", "yanke"},
    /* terms */ {"", "1/5:3", "2/1:3"},
    /* legs */ {"", "2.0 won;3.0 open", "2.0 won;3.0 lost;4.0 open", "5/1 won"},
    /* sport */ {"football", "racing", ""},
    /* tags */ {"", "value", "value;model"},
    /* note */ {"", "late goal"},
    /* commission */ {"", "2", "5", "101"},
    /* side */ {"", "back", "lay", "bak"},
    /* rounding */ {"", "nearest", "up"},
};

constexpr int kSteps = 300;
constexpr int kSeeds = 2;

// Fills the form with a bet that reads: a single, a slip of legs or a lay, each with a closing book.
void TypeReadableBet(TFormBetLedger& form, const std::function<int(int)>& pick)
{
    const ledger::BetRow rows[] = {
        [] { ledger::BetRow r; r[ledger::kDate] = "2021-01-02"; r[ledger::kStake] = "10"; r[ledger::kOdds] = "2.37";
             r[ledger::kResult] = "won"; r[ledger::kClosing] = "2.25 3.40 3.32"; r[ledger::kOutcome] = "1";
             r[ledger::kBookmaker] = "B365"; return r; }(),
        [] { ledger::BetRow r; r[ledger::kDate] = "2021-02-03 15:00"; r[ledger::kStake] = "1"; r[ledger::kBetType] = "trixie";
             r[ledger::kLegs] = "2.0 won;3.0 open;4.0 lost"; r[ledger::kClosing] = "1.9 1.9;2.8 1.4;"; r[ledger::kOutcome] = "1;2;";
             r[ledger::kTags] = "value"; return r; }(),
        [] { ledger::BetRow r; r[ledger::kDate] = "2021-01-05"; r[ledger::kStake] = "5"; r[ledger::kOdds] = "3.5";
             r[ledger::kSide] = "lay"; r[ledger::kCommission] = "2"; r[ledger::kClosing] = "3.4 1.4"; r[ledger::kOutcome] = "1";
             return r; }(),
    };
    const ledger::BetRow& row = rows[pick(static_cast<int>(std::size(rows)))];
    for (std::size_t i = 0; i < row.size(); ++i)
        form.EditColumns[i]->setText(QString::fromStdString(row[i]));
}

ledger::BetRow FormRow(const TFormBetLedger& form)
{
    ledger::BetRow row;
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i] = form.EditColumns[i]->text().toStdString();
    return row;
}

} // namespace

class BetLedgerStormWindowTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    void theTableIsTheFileAfterEveryAction_data()
    {
        QTest::addColumn<std::uint32_t>("seed");
        for (const std::uint32_t seed : kestrane::storm::StormSeeds(kSeeds))
            QTest::addRow("seed %u", seed) << seed;
    }

    void theTableIsTheFileAfterEveryAction()
    {
        QFETCH(std::uint32_t, seed);
        kestrane::test::TempFolder folder;
        const std::string path = folder.File("ledger.sqlite");
        RecordingSeam seam;
        TFormBetLedger form(nullptr, QString::fromStdString(path));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        std::mt19937 random(seed);
        auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        bool answer = false;
        form.SetConfirm([&answer](const QString&) { return answer; });
        int added = 0;
        int refused = 0;
        const int steps = kestrane::storm::StormActions(kSteps);
        for (int step = 0; step < steps; ++step) {
            seam.warnings.clear();
            switch (pick(10)) {
            case 0:
            case 1:
            case 2: {
                const auto column = static_cast<std::size_t>(pick(static_cast<int>(kTyped.size())));
                QLineEdit* edit = form.EditColumns[column];
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Delete);
                QTest::keyClicks(edit, QString::fromUtf8(kTyped[column][pick(static_cast<int>(kTyped[column].size()))]));
                break;
            }
            case 3: {
                const ledger::BetRow row = FormRow(form);
                const kestrane::Result<ledger::Bet> expected = ledger::ReadBetRow(row);
                const int before = form.Model().rowCount();
                QTest::mouseClick(form.BitBtnAdd, Qt::LeftButton);
                if (expected.ok()) {
                    QCOMPARE(form.Model().rowCount(), before + 1);
                    const ledger::Bet& last = *std::max_element(
                        form.Model().bets().begin(), form.Model().bets().end(),
                        [](const ledger::Bet& a, const ledger::Bet& b) { return a.id < b.id; });
                    QVERIFY(ledger::WriteBetRow(last) == ledger::WriteBetRow(*expected));
                    ++added;
                } else {
                    QCOMPARE(seam.warnings, QStringList{QString::fromStdString(expected.error().message)});
                    QCOMPARE(form.Model().rowCount(), before);
                    QVERIFY(FormRow(form) == row);
                    ++refused;
                }
                break;
            }
            case 4:
                if (form.GridBets->model()->rowCount() > 0)
                    form.GridBets->selectRow(pick(form.GridBets->model()->rowCount()));
                break;
            case 5: {
                const char* const results[] = {"won", "lost", "void", "placed", "wn", ""};
                form.SpinLeg->setValue(1 + pick(3));
                form.EditResult->setText(QString::fromLatin1(results[pick(static_cast<int>(std::size(results)))]));
                QTest::mouseClick(form.BitBtnResult, Qt::LeftButton);
                break;
            }
            case 6:
                QTest::mouseClick(pick(2) ? form.BitBtnSave : form.BitBtnDelete, Qt::LeftButton);
                answer = pick(2) == 0;
                break;
            case 7: {
                const char* const filters[] = {"", "", "B365", "2021-02", "open", "lay"};
                form.EditFilter->setText(QString::fromLatin1(filters[pick(static_cast<int>(std::size(filters)))]));
                break;
            }
            case 8:
                TypeReadableBet(form, pick);
                break;
            default:
                form.ComboMethod->setCurrentIndex(pick(form.ComboMethod->count()));
                break;
            }
            if (!QFile::exists(QString::fromStdString(path)))
                continue;
            auto book = ledger::Ledger::Open(path);
            QVERIFY2(book.ok(), book.ok() ? "" : book.error().message.c_str());
            const std::vector<ledger::Bet> stored = *book->Bets();
            QCOMPARE(form.Model().rowCount(), static_cast<int>(stored.size()));
            for (std::size_t i = 0; i < stored.size(); ++i) {
                QCOMPARE(form.Model().bets()[i].id, stored[i].id);
                QVERIFY(ledger::WriteBetRow(form.Model().bets()[i]) == ledger::WriteBetRow(stored[i]));
            }
            if (form.EditFilter->text().isEmpty()) {
                std::vector<const ledger::Bet*> all;
                for (const ledger::Bet& bet : stored)
                    all.push_back(&bet);
                const auto method = *kestrane::MarginMethodNamed(form.ComboMethod->currentText().toStdString());
                const std::string scores = kestrane::ScoresText(ledger::Score(all, method),
                                                                kestrane::MarginMethodName(method),
                                                                kestrane::DecimalSeparator());
                QCOMPARE(form.LabelScores->text(), QString::fromStdString(scores));
            }
        }
        // A storm that seldom adds a bet, or seldom refuses one, proves little.
        QVERIFY2(added > 3 * steps / kSteps && refused > 3 * steps / kSteps,
                 qPrintable(QStringLiteral("%1 added, %2 refused").arg(added).arg(refused)));
    }
};

KESTRANE_WINDOW_TEST(BetLedgerStormWindowTest)
#include "betledger_storm_window_test.moc"

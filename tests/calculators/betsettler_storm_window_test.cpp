// A seeded storm of user actions on the Bet Settler: keys typed into any of
// its fields, choices in its lists, the each-way box ticked and unticked, and
// "Settle Bet" pressed now and then. After every press the window must show
// exactly the outcome the library computes from the texts it held: the same
// results, warnings, error box and working. After every action the results
// and the working are none, the profit on the colour it started on, or the
// library's for the slip on screen.

#include "calculators/betsettler/betsettler.h"

#include "calculators/common/colours.h"
#include "calculators/common/systemseparator.h"
#include "odds/settle/bettype.h"
#include "tests/storm/stormsettings.h"
#include "tests/support/recordingseam.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QHash>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <random>

using kestrane::TFormBetSettler;
using kestrane::testing::RecordingSeam;

namespace {

// What a user might type: prices in every notation (some that do not read),
// numbers for stakes, positions, dead heats and Rule 4, and stray keys that
// the key filters drop.
const char* const kTyped[] = {"5/1", "9/2", "1/1", "2.5", "1,91", "+250", "-150", "1/0", "5//1", "0.5",
                              "1",   "2",   "3",   "10",  "0",    "25",   "95",   "1/4", "x",    ".",
                              "",    "100", "12.50"};

kestrane::SettlerTexts TextsOf(const TFormBetSettler& form)
{
    kestrane::SettlerTexts texts;
    texts.bet = form.ComboBet->currentText().toStdString();
    texts.unit_stake = form.EditStake->text().toStdString();
    texts.each_way = form.CheckEachWay->isChecked();
    texts.fraction = form.EditFraction->text().toStdString();
    texts.places = form.EditPlaces->text().toStdString();
    for (std::size_t i = 0; i < form.Legs.size(); ++i) {
        const TFormBetSettler::LegRow& row = form.Legs[i];
        texts.legs[i] = {row.price->text().toStdString(), row.result->currentText().toStdString(),
                         row.position->text().toStdString(), row.dead_heat->text().toStdString(),
                         row.rule4->text().toStdString()};
    }
    return texts;
}

// Types a slip that reads into the form: a unit stake and, each way, terms
// that read, and as many priced legs as its type takes, the other legs'
// prices and numbers emptied.
void TypeAReadableSlip(TFormBetSettler& form, const std::function<int(int)>& pick)
{
    const char* const prices[] = {"5/1", "9/2", "1/1", "2.5", "+250", "-150", "11/10"};
    const char* const stakes[] = {"1", "10", "2.50"};
    const char* const fractions[] = {"1/4", "1/5"};
    const char* const places[] = {"2", "3", "4"};
    const auto retype = [&pick](QLineEdit* edit, const auto& choices) {
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(choices[pick(static_cast<int>(std::size(choices)))]));
    };
    retype(form.EditStake, stakes);
    if (form.CheckEachWay->isChecked()) {
        retype(form.EditFraction, fractions);
        retype(form.EditPlaces, places);
    }
    form.ComboBet->setCurrentIndex(pick(form.ComboBet->count()));
    const kestrane::BetType& type =
        *kestrane::ValueOrThrow(kestrane::BetTypeNamed(form.ComboBet->currentText().toStdString()));
    const int most = std::min(type.most_legs, kestrane::kSettlerLegs);
    const int legs = type.fewest_legs + pick(most - type.fewest_legs + 1);
    for (int i = 0; i < kestrane::kSettlerLegs; ++i) {
        TFormBetSettler::LegRow& row = form.Legs[static_cast<std::size_t>(i)];
        for (QLineEdit* edit : {row.price, row.position, row.dead_heat, row.rule4})
            edit->clear();
        if (i < legs) {
            QTest::keyClicks(row.price, QString::fromLatin1(prices[pick(static_cast<int>(std::size(prices)))]));
            row.result->setCurrentIndex(pick(row.result->count()));
        }
    }
}

constexpr int kSteps = 600;
constexpr int kSeeds = 2;

// What is wrong with the results: texts the slip on screen does not settle to,
// a working of another slip, or an empty profit off its first colour.
QString StaleResults(const TFormBetSettler& form)
{
    QStringList wrong;
    const QLineEdit* const results[] = {form.EditLines, form.EditTotal, form.EditReturns, form.EditMax,
                                        form.EditProfit};
    bool shown = form.ListWorking->count() > 0;
    for (const QLineEdit* field : results)
        shown = shown || !field->text().isEmpty();
    if (shown) {
        const kestrane::SettlerOutcome belonging =
            kestrane::SettleBetOutcome(TextsOf(form), kestrane::DecimalSeparator());
        QHash<QString, QString> expected;
        for (const kestrane::FieldWrite& write : belonging.outcome.writes)
            expected.insert(QString::fromStdString(write.field), QString::fromStdString(write.text));
        for (const QLineEdit* field : results)
            if (field->text() != expected.value(field->objectName()))
                wrong << field->objectName() + " shows \"" + field->text() + "\"";
        if (form.ListWorking->count() != static_cast<int>(belonging.working.size()))
            wrong << QStringLiteral("the working has %1 lines").arg(form.ListWorking->count());
    }
    if (form.EditProfit->text().isEmpty() && kestrane::Background(form.EditProfit) != kestrane::kLightYellow)
        wrong << "the empty profit is on " + kestrane::Background(form.EditProfit).name();
    return wrong.join("; ");
}

} // namespace

class BetSettlerStormWindowTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    void everyPressShowsTheLibrarysOutcome_data()
    {
        QTest::addColumn<std::uint32_t>("seed");
        for (const std::uint32_t seed : kestrane::storm::StormSeeds(kSeeds))
            QTest::addRow("seed %u", seed) << seed;
    }

    void everyPressShowsTheLibrarysOutcome()
    {
        QFETCH(std::uint32_t, seed);
        TFormBetSettler form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        RecordingSeam seam;
        std::mt19937 random(seed);
        auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

        std::vector<QLineEdit*> edits{form.EditStake, form.EditFraction, form.EditPlaces};
        std::vector<QComboBox*> lists{form.ComboBet};
        for (const TFormBetSettler::LegRow& row : form.Legs) {
            edits.insert(edits.end(), {row.price, row.price, row.price, row.position, row.dead_heat, row.rule4});
            lists.push_back(row.result);
        }
        int presses = 0;
        int settled = 0; // presses that wrote every result
        const int steps = kestrane::storm::StormActions(kSteps);
        for (int step = 0; step < steps; ++step) {
            switch (pick(7)) {
            case 0:
            case 1: {
                QLineEdit* edit = edits[static_cast<std::size_t>(pick(static_cast<int>(edits.size())))];
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Delete);
                QTest::keyClicks(edit, QString::fromLatin1(kTyped[pick(static_cast<int>(std::size(kTyped)))]));
                break;
            }
            case 2: {
                QComboBox* list = lists[static_cast<std::size_t>(pick(static_cast<int>(lists.size())))];
                list->setCurrentIndex(pick(list->count()));
                break;
            }
            case 3:
                form.CheckEachWay->setChecked(!form.CheckEachWay->isChecked());
                break;
            case 4:
                TypeAReadableSlip(form, pick);
                break;
            default: {
                const kestrane::SettlerOutcome expected =
                    kestrane::SettleBetOutcome(TextsOf(form), kestrane::DecimalSeparator());
                seam.warnings.clear();
                seam.errors.clear();
                QTest::mouseClick(form.BitBtnSettle, Qt::LeftButton);
                ++presses;
                settled += expected.outcome.ending == kestrane::Ending::Complete ? 1 : 0;
                QStringList warnings;
                for (const kestrane::FieldWarning& warning : expected.outcome.warnings)
                    warnings << QString::fromStdString(warning.text);
                QCOMPARE(seam.warnings, warnings);
                QCOMPARE(seam.errors.size(), expected.outcome.ending == kestrane::Ending::Error ? 1 : 0);
                for (const kestrane::FieldWrite& write : expected.outcome.writes) {
                    QCOMPARE(form.findChild<QLineEdit*>(QString::fromStdString(write.field))->text(),
                             QString::fromStdString(write.text));
                }
                if (expected.outcome.writes.empty())
                    QCOMPARE(form.EditReturns->text(), QString());
                QCOMPARE(form.ListWorking->count(), static_cast<int>(expected.working.size()));
            }
            }
            const QString stale = StaleResults(form);
            QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(stale)));
        }
        // A storm that seldom presses, or seldom gets a result, proves little.
        QVERIFY(presses > 100 * steps / kSteps);
        QVERIFY2(settled > 10 * steps / kSteps, qPrintable(QString::number(settled)));
    }
};

KESTRANE_WINDOW_TEST(BetSettlerStormWindowTest)
#include "betsettler_storm_window_test.moc"

// A seeded storm of user actions on the Lay and Hedge window: keys typed into
// any of its fields, the bet kind and the open bet chosen, the exchange box
// ticked and unticked, and either button pressed now and then. After every
// press the window must show exactly the outcome the library computes from
// the texts it held: the same results and the same warnings. After every
// action each part's results are none, on the colours they started on, or
// the library's for the inputs on screen.

#include "calculators/layhedge/layhedge.h"

#include "calculators/common/colours.h"
#include "calculators/common/systemseparator.h"
#include "calculators/layhedge/layhedge_core.h"
#include "tests/storm/stormsettings.h"
#include "tests/support/recordingseam.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <iterator>
#include <random>

using kestrane::LayHedgeOutcome;
using kestrane::TFormLayHedge;
using kestrane::testing::RecordingSeam;

namespace {

// What a user might type: stakes, prices in every notation (some that do not
// read or lie below the commission), commissions, and stray keys the key
// filters drop.
const char* const kTyped[] = {"10",  "25.50", "8.8", "7.8",  "3.0", "1.04", "2,5", "4/6", "+250", "-150", "1/0",
                              "0.5", "5",     "2",   "100",  "101", "0",    "x",   ".",   "",     "1000", "12.345"};

std::string Text(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

kestrane::LayTexts LayTextsOf(const TFormLayHedge& form)
{
    return {Text(form.EditBackStake), Text(form.EditBackOdds), Text(form.EditLayOdds), Text(form.EditCommission),
            form.ComboKind->currentIndex()};
}

kestrane::HedgeTexts HedgeTextsOf(const TFormLayHedge& form)
{
    return {form.ComboOpen->currentIndex(), Text(form.EditOpenStake), Text(form.EditOpenOdds),
            Text(form.EditCurrentOdds),     Text(form.EditCommission), form.CheckExchange->isChecked()};
}

// Types a bet that reads into both parts: a stake, prices and a commission
// that the sums take.
void TypeReadableBets(TFormLayHedge& form, const std::function<int(int)>& pick)
{
    const char* const stakes[] = {"10", "25.50", "100"};
    const char* const backs[] = {"8.8", "3.0", "4/6", "+250"};
    const char* const lays[] = {"7.8", "3.2", "1.9", "9.4"};
    const char* const commissions[] = {"0", "2", "5"};
    const auto type = [&pick](QLineEdit* edit, const auto& choices) {
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(choices[pick(static_cast<int>(std::size(choices)))]));
    };
    type(form.EditBackStake, stakes);
    type(form.EditOpenStake, stakes);
    type(form.EditBackOdds, backs);
    type(form.EditOpenOdds, backs);
    type(form.EditLayOdds, lays);
    type(form.EditCurrentOdds, lays);
    type(form.EditCommission, commissions);
}

constexpr int kSteps = 800;
constexpr int kSeeds = 2;

const char* const kLayResults[] = {"EditLayStake", "EditLiability", "EditIfBackWins", "EditIfLayWins", "EditKept"};
const char* const kHedgeResults[] = {"EditHedgeStake", "EditHedgeLiability", "EditIfWins", "EditIfLoses"};

// What is wrong with one part's results: a result that the inputs on screen
// do not give, or an empty one off the colour it started on.
template <std::size_t N>
QString StaleResults(const TFormLayHedge& form, const char* const (&results)[N], const LayHedgeOutcome& belonging,
                     const QHash<QString, QColor>& neutral)
{
    bool shown = false;
    for (const char* name : results)
        shown = shown || !form.findChild<QLineEdit*>(QLatin1String(name))->text().isEmpty();
    QHash<QString, QString> expected;
    for (const kestrane::FieldWrite& write : belonging.outcome.writes)
        expected.insert(QString::fromStdString(write.field), QString::fromStdString(write.text));
    QStringList wrong;
    for (const char* name : results) {
        const QLineEdit* field = form.findChild<QLineEdit*>(QLatin1String(name));
        if (shown && field->text() != expected.value(field->objectName()))
            wrong << field->objectName() + " shows \"" + field->text() + "\" for \"" + expected.value(field->objectName())
                         + "\"";
        if (field->text().isEmpty() && kestrane::Background(field) != neutral.value(field->objectName()))
            wrong << field->objectName() + " is empty on " + kestrane::Background(field).name();
    }
    return wrong.join("; ");
}

} // namespace

class LayHedgeStormWindowTest : public kestrane::testing::WindowTest {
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
        TFormLayHedge form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        RecordingSeam seam;
        std::mt19937 random(seed);
        QHash<QString, QColor> neutral;
        for (const QLineEdit* field : form.findChildren<QLineEdit*>())
            neutral.insert(field->objectName(), kestrane::Background(field));
        auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

        const QLineEdit* const inputs[] = {form.EditBackStake, form.EditBackOdds,  form.EditLayOdds,
                                           form.EditCommission, form.EditOpenStake, form.EditOpenOdds,
                                           form.EditCurrentOdds};
        int presses = 0;
        int computed = 0; // presses that wrote every result
        const int steps = kestrane::storm::StormActions(kSteps);
        for (int step = 0; step < steps; ++step) {
            switch (pick(7)) {
            case 0:
            case 1: {
                auto* edit = const_cast<QLineEdit*>(inputs[pick(static_cast<int>(std::size(inputs)))]);
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Delete);
                QTest::keyClicks(edit, QString::fromLatin1(kTyped[pick(static_cast<int>(std::size(kTyped)))]));
                break;
            }
            case 2: {
                QComboBox* list = pick(2) ? form.ComboKind : form.ComboOpen;
                list->setCurrentIndex(pick(list->count()));
                break;
            }
            case 3:
                form.CheckExchange->setChecked(!form.CheckExchange->isChecked());
                break;
            case 4:
                TypeReadableBets(form, pick);
                break;
            default: {
                const bool lay = pick(2) == 0;
                const char separator = kestrane::DecimalSeparator();
                const LayHedgeOutcome expected = lay ? kestrane::LayWindowOutcome(LayTextsOf(form), separator)
                                                     : kestrane::HedgeWindowOutcome(HedgeTextsOf(form), separator);
                seam.warnings.clear();
                QTest::mouseClick(lay ? form.BitBtnLay : form.BitBtnHedge, Qt::LeftButton);
                ++presses;
                computed += expected.outcome.writes.empty() ? 0 : 1;
                QStringList warnings;
                for (const kestrane::FieldWarning& warning : expected.outcome.warnings)
                    warnings << QString::fromStdString(warning.text);
                if (expected.refusal)
                    warnings << QString::fromStdString(*expected.refusal);
                QCOMPARE(seam.warnings, warnings);
                QHash<QString, QString> shown; // every result field's expected text
                for (const std::string& field : expected.outcome.cleared)
                    shown.insert(QString::fromStdString(field), QString());
                for (const kestrane::FieldWarning& warning : expected.outcome.warnings)
                    shown.insert(QString::fromStdString(warning.field), QString());
                for (const kestrane::FieldWrite& write : expected.outcome.writes)
                    shown.insert(QString::fromStdString(write.field), QString::fromStdString(write.text));
                for (auto field = shown.cbegin(); field != shown.cend(); ++field)
                    QCOMPARE(form.findChild<QLineEdit*>(field.key())->text(), field.value());
            }
            }
            const char separator = kestrane::DecimalSeparator();
            seam.warnings.clear();
            const QString stale =
                StaleResults(form, kLayResults, kestrane::LayWindowOutcome(LayTextsOf(form), separator), neutral)
                + StaleResults(form, kHedgeResults, kestrane::HedgeWindowOutcome(HedgeTextsOf(form), separator),
                               neutral);
            QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(stale)));
        }
        // A storm that seldom presses, or seldom gets a result, proves little.
        QVERIFY(presses > 100 * steps / kSteps);
        QVERIFY2(computed > 10 * steps / kSteps, qPrintable(QString::number(computed)));
    }
};

KESTRANE_WINDOW_TEST(LayHedgeStormWindowTest)
#include "layhedge_storm_window_test.moc"

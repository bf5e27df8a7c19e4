// A storm of seeded random user actions on the Fair Odds window: prices and
// other texts typed with real key presses, the method, notation and Kelly
// outcome chosen, and "Remove Margin" pressed. After each action no input but
// the one acted on has changed, a price field holds only what its key rule
// lets through, and the results on screen are none or those the computation
// gives for the inputs on screen; a press leaves every field as the
// computation says, with its warnings and no error box.

#include "calculators/common/colours.h"
#include "calculators/common/systemseparator.h"
#include "calculators/fairodds/fairodds.h"
#include "odds/keyfilter.h"
#include "tests/storm/storminput.h"
#include "tests/storm/stormsettings.h"
#include "tests/support/fields.h"
#include "tests/support/recordingseam.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestmain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using kestrane::FairOddsTexts;
using kestrane::TFormFairOdds;
using kestrane::storm::StormInput;
using Snapshot = QMap<QString, QString>;

constexpr int kActions = 1500;
constexpr int kSeeds = 2;

// The fields that show what Remove Margin worked out.
bool IsResult(const QString& field)
{
    for (const char* stem : {"EditFairProbability", "EditFairOdds", "EditStake", "EditMargin", "EditParameter",
                             "EditKellyStake"})
        if (field.startsWith(QLatin1String(stem)))
            return true;
    return false;
}

// The snapshot with every result emptied.
Snapshot WithoutResults(Snapshot texts)
{
    for (auto it = texts.begin(); it != texts.end(); ++it)
        if (IsResult(it.key()))
            it.value().clear();
    return texts;
}

Snapshot Take(const TFormFairOdds& form)
{
    Snapshot texts;
    for (const QLineEdit* field : form.findChildren<QLineEdit*>()) {
        if (!field->objectName().isEmpty() && !field->objectName().startsWith(QLatin1String("qt_")))
            texts.insert(field->objectName(), field->text());
    }
    return texts;
}

// The fields whose texts differ, as "name: before -> after".
QStringList Changes(const Snapshot& before, const Snapshot& after)
{
    QStringList changes;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (after.value(it.key()) != it.value())
            changes << it.key() + ": " + it.value() + " -> " + after.value(it.key());
    }
    return changes;
}

FairOddsTexts Inputs(const TFormFairOdds& form)
{
    FairOddsTexts texts;
    texts.method = kestrane::kMethodChoices.at(static_cast<std::size_t>(form.ComboMethod->currentIndex())).method;
    texts.notation = kestrane::kFairNotations.at(static_cast<std::size_t>(form.ComboNotation->currentIndex())).notation;
    for (std::size_t i = 0; i < kestrane::kFairOddsRows; ++i)
        texts.prices[i] = form.EditPrice[i]->text().toStdString();
    texts.budget = form.EditBudget->text().toStdString();
    texts.kelly_outcome = static_cast<std::size_t>(form.SpinKellyOutcome->value());
    texts.your_probability = form.EditYourProbability->text().toStdString();
    texts.bankroll = form.EditBankroll->text().toStdString();
    texts.kelly_fraction = form.EditKellyFraction->text().toStdString();
    return texts;
}

// The fields as the outcome leaves them: written, emptied, or as they were.
Snapshot Expected(const Snapshot& before, const kestrane::Outcome& outcome)
{
    Snapshot after = before;
    for (const std::string& field : outcome.cleared)
        after[QString::fromStdString(field)] = QString();
    for (const kestrane::FieldWrite& write : outcome.writes)
        after[QString::fromStdString(write.field)] = QString::fromStdString(write.text);
    return after;
}

QStringList Warnings(const std::vector<std::string>& warnings)
{
    QStringList list;
    for (const std::string& warning : warnings)
        list << QString::fromStdString(warning);
    return list;
}

class FairOddsStorm {
public:
    FairOddsStorm(TFormFairOdds& form, std::uint32_t seed, kestrane::testing::RecordingSeam& seam)
        : form_(form), input_(seed), seam_(seam)
    {
    }

    // Presses that wrote fair odds, and presses that warned: a storm that never
    // reaches one of them proves little.
    int computed = 0;
    int warned = 0;

    // Runs one action; gives what went wrong, or an empty text.
    QString Step()
    {
        const Snapshot before = Take(form_);
        const qsizetype warningsBefore = seam_.warnings.size();
        const int choice = input_.Below(10);
        if (choice < 4)
            return typePrice(before);
        if (choice < 5)
            return typeBook(before);
        if (choice < 6)
            return typeOther(before);
        if (choice < 7)
            return choose(before);
        return press(before, warningsBefore);
    }

private:
    QString typePrice(const Snapshot& before)
    {
        // Mostly the first rows, where books are; now and then one far down,
        // and often the last row typed, which a user empties to shorten the book.
        int row = input_.Chance(90) ? input_.Below(6) : input_.Below(static_cast<int>(kestrane::kFairOddsRows));
        if (input_.Chance(30))
            row = lastTypedRow();
        QLineEdit* field = form_.EditPrice[static_cast<std::size_t>(row)];
        const QString typed = retype(field);
        for (const QChar c : field->text()) {
            if (kestrane::OddsKeyFilter(c.unicode()) == 0)
                return "price " + QString::number(row + 1) + " took \"" + c + "\" from " + typed;
        }
        return onlyChanged(before, {field}, "typing " + typed);
    }

    // A fresh book of 2 to 8 prices from row 1, the rows after it emptied.
    QString typeBook(const Snapshot& before)
    {
        const int n = 2 + input_.Below(7);
        const int last = std::max(lastTypedRow(), n - 1);
        QStringList prices;
        std::vector<const QLineEdit*> fields;
        for (int row = 0; row <= last; ++row) {
            QLineEdit* field = form_.EditPrice[static_cast<std::size_t>(row)];
            field->setFocus();
            QTest::keyClick(field, Qt::Key_End);
            QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
            QTest::keyClick(field, Qt::Key_Backspace);
            if (row < n) {
                prices << input_.Price();
                QTest::keyClicks(field, prices.back());
            }
            fields.push_back(field);
        }
        return onlyChanged(before, fields, "typing the book " + prices.join(' '));
    }

    int lastTypedRow() const
    {
        int row = static_cast<int>(kestrane::kFairOddsRows) - 1;
        while (row > 0 && form_.EditPrice[static_cast<std::size_t>(row)]->text().isEmpty())
            --row;
        return row;
    }

    QString typeOther(const Snapshot& before)
    {
        QLineEdit* const fields[] = {form_.EditBudget, form_.EditYourProbability, form_.EditBankroll,
                                     form_.EditKellyFraction};
        QLineEdit* field = fields[input_.Below(4)];
        const QString typed = retype(field);
        for (const QChar c : field->text()) {
            if (kestrane::AmountKeyFilter(c.unicode()) == 0)
                return field->objectName() + " took \"" + c + "\" from " + typed;
        }
        return onlyChanged(before, {field}, "typing " + typed);
    }

    // Empties the field, types a price over its text, or takes a few
    // characters back and types a random run.
    QString retype(QLineEdit* field)
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_End);
        const int mode = input_.Below(10);
        if (mode < 2) {
            QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
            QTest::keyClick(field, Qt::Key_Backspace);
            return "nothing into " + field->objectName();
        }
        QString text;
        if (mode < 8) {
            QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
            text = input_.Price();
        } else {
            for (int n = input_.Below(4); n > 0; --n)
                QTest::keyClick(field, Qt::Key_Backspace);
            static const QString pool = QStringLiteral("0123456789.,/+-eEax %");
            for (int n = 1 + input_.Below(6); n > 0; --n)
                text += pool.at(input_.Below(static_cast<int>(pool.size())));
        }
        QTest::keyClicks(field, text);
        return "\"" + text + "\" into " + field->objectName();
    }

    QString choose(const Snapshot& before)
    {
        QString what;
        switch (input_.Below(3)) {
        case 0:
            form_.ComboMethod->setCurrentIndex(input_.Below(form_.ComboMethod->count()));
            what = "method " + form_.ComboMethod->currentText();
            break;
        case 1:
            form_.ComboNotation->setCurrentIndex(input_.Below(form_.ComboNotation->count()));
            what = "notation " + form_.ComboNotation->currentText();
            break;
        default:
            form_.SpinKellyOutcome->setValue(1 + input_.Below(form_.SpinKellyOutcome->maximum()));
            what = "Kelly outcome " + QString::number(form_.SpinKellyOutcome->value());
        }
        return onlyChanged(before, {}, "choosing " + what);
    }

    QString press(const Snapshot& before, qsizetype warningsBefore)
    {
        const kestrane::FairOddsOutcome expected = kestrane::RemoveMargin(Inputs(form_), kestrane::DecimalSeparator());
        computed += expected.outcome.writes.empty() ? 0 : 1;
        warned += expected.warnings.empty() ? 0 : 1;
        QTest::mouseClick(form_.BitBtnRemoveMargin, Qt::LeftButton);
        const QStringList changes = Changes(Expected(WithoutResults(before), expected.outcome), Take(form_));
        if (!changes.isEmpty())
            return "Remove Margin left fields other than the computation says: " + changes.join("; ");
        const QStringList shown = seam_.warnings.mid(warningsBefore);
        if (shown != Warnings(expected.warnings))
            return "Remove Margin warned \"" + shown.join("\", \"") + "\", not \"" + Warnings(expected.warnings).join("\", \"")
                   + "\"";
        if (!seam_.errors.isEmpty())
            return "the error box showed " + seam_.errors.join("; ");
        return {};
    }

    // Every input but `fields` as it was before the action, and the results
    // none or those of the inputs on screen.
    QString onlyChanged(const Snapshot& before, const std::vector<const QLineEdit*>& fields, const QString& what)
    {
        Snapshot after = Take(form_);
        for (const QLineEdit* field : fields)
            after[field->objectName()] = before.value(field->objectName());
        const QStringList changes = Changes(WithoutResults(before), WithoutResults(after));
        if (!changes.isEmpty())
            return what + " changed " + changes.join("; ");
        const Snapshot shown = Take(form_);
        if (shown != WithoutResults(shown)) {
            const kestrane::Outcome belonging =
                kestrane::RemoveMargin(Inputs(form_), kestrane::DecimalSeparator()).outcome;
            const QStringList stale = Changes(Expected(WithoutResults(shown), belonging), shown);
            if (!stale.isEmpty())
                return what + " left results of other inputs: " + stale.join("; ");
        }
        if (!seam_.errors.isEmpty() || seam_.warnings.size() != 0)
            return what + " showed a message";
        return {};
    }

    TFormFairOdds& form_;
    StormInput input_;
    kestrane::testing::RecordingSeam& seam_;
};

} // namespace

class FairOddsStormTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    void storm_data()
    {
        QTest::addColumn<std::uint32_t>("seed");
        QTest::addColumn<char>("separator");
        // Odd seeds with the decimal point, even ones with the comma.
        for (const std::uint32_t seed : kestrane::storm::StormSeeds(kSeeds)) {
            const char separator = seed % 2 ? '.' : ',';
            QTest::addRow("seed %u, separator %c", seed, separator) << seed << separator;
        }
    }

    void storm()
    {
        QFETCH(std::uint32_t, seed);
        QFETCH(char, separator);
        kestrane::SetDecimalSeparator(separator);
        kestrane::testing::RecordingSeam seam;
        TFormFairOdds form;
        QVERIFY(kestrane::testing::ShowActive(form));
        FairOddsStorm storm(form, seed, seam);
        const int actions = kestrane::storm::StormActions(kActions);
        for (int action = 1; action <= actions; ++action) {
            const QString problem = storm.Step();
            QVERIFY2(problem.isEmpty(), qPrintable("action " + QString::number(action) + ": " + problem));
            // Warnings are checked per action; the list starts again for the next.
            seam.warnings.clear();
        }
        QVERIFY2(storm.computed > actions / 20 && storm.warned > actions / 20,
                 qPrintable(QStringLiteral("%1 presses computed a book, %2 warned").arg(storm.computed).arg(storm.warned)));
    }
};

KESTRANE_WINDOW_TEST(FairOddsStormTest)
#include "fairodds_storm_test.moc"

// The buttons that run a computation. Each is checked against what its
// window-free computation gives for the fields as they stood before the press:
// the same warnings in the same order, the same error box, the same texts in
// the result fields, and nothing else changed but the odds fields that a
// warning emptied.

#include "tests/storm/storm.h"

#include "calculators/arbcalc/arbcalc.h"
#include "calculators/arbcalc/arbitrage_core.h"
#include "calculators/arbcalc/multiplieredit.h"
#include "calculators/common/colours.h"
#include "calculators/oddscalc/matchodds_core.h"
#include "calculators/oddscalc/oddscalc.h"
#include "calculators/oddsconv/convert_core.h"
#include "calculators/oddsconv/oddsconv.h"
#include "calculators/oddsinverter/invert_core.h"
#include "calculators/oddsinverter/oddsinverter.h"
#include "calculators/parlcalc/winpay_core.h"
#include "calculators/parlcalc/parlcalc.h"
#include "calculators/perccalc/probability_core.h"
#include "calculators/perccalc/perccalc.h"
#include "tests/storm/stormsteps.h"

#include <QLineEdit>

#include <optional>

namespace kestrane::storm {
namespace {

// Six columns of four rows make the 24 result cells. Grid names count both from 1, while the
// computed table counts from 0.
constexpr int kMarkets = 6;
constexpr int kResultRows = 4;

// Every result field shows the text the computation wrote into it last, or
// the text it had.
QString CheckWrites(const Storm::Outcome& outcome, const QWidget* form, const QStringList& results,
                    const std::vector<FieldWrite>& writes)
{
    for (const QString& field : results) {
        // Without a write the old text must still stand. The loop does not stop at a match, so of
        // the writes "" and "5" to one field, "5" is expected.
        QString expected = outcome.before.at(TextKey(form, field));
        for (const FieldWrite& write : writes) {
            if (QString::fromStdString(write.field) == field)
                expected = QString::fromStdString(write.text);
        }
        const QString& shown = outcome.after.at(TextKey(form, field));
        if (shown != expected)
            return QStringLiteral("%1 shows %2, where the calculation gives %3").arg(field, Shown(shown), Shown(expected));
    }
    return {};
}

QString ErrorsAsExpected(const QStringList& shown, const QStringList& expected)
{
    // Compared as whole lists, so a box too many, one missing or two in the wrong order all fail.
    if (shown == expected)
        return {};
    return QStringLiteral("error boxes %1, where the calculation gives %2").arg(ShownList(shown), ShownList(expected));
}

// The press did what the calculator's outcome says for the fields as they
// stood: the same warnings and error boxes, each input field left as it was
// or emptied by its own warning, the result fields showing what was written
// into them last (or what they had), and the colour of `colourField` (none
// when empty) set or kept.
QString CheckOutcome(const Storm::Outcome& seen, const QWidget* form, const QStringList& inputs,
                     const QStringList& results, const kestrane::Outcome& expected, const QString& colourField = {})
{
    QStringList warnings;
    // Each expected warning also names the field it empties, so the two lists are built side by
    // side.
    QStringList emptied;
    for (const FieldWarning& warning : expected.warnings) {
        warnings << QString::fromStdString(warning.text);
        emptied << QString::fromStdString(warning.field);
    }
    // Messages are compared before fields, so a wrong warning is reported itself and not as the
    // text it left behind.
    if (seen.warnings != warnings)
        return QStringLiteral("warnings %1, where the calculation gives %2")
            .arg(ShownList(seen.warnings), ShownList(warnings));
    for (const QString& field : inputs) {
        const QString& after = seen.after.at(TextKey(form, field));
        // An input reading "abc" must be empty after its own warning, while "2.5" without one must
        // still read "2.5", even if another field was warned about.
        const QString expectedText = emptied.contains(field) ? QString() : seen.before.at(TextKey(form, field));
        if (after != expectedText)
            return QStringLiteral("%1 reads %2 after the calculation, not %3")
                .arg(field, Shown(after), Shown(expectedText));
    }
    // Only an ending in Error calls for a box; for every other ending the list is empty and any
    // box shown is a mismatch.
    const QStringList errors =
        expected.ending == Ending::Error ? QStringList{QString::fromStdString(expected.error)} : QStringList{};
    if (QString problem = ErrorsAsExpected(seen.errors, errors); !problem.isEmpty())
        return problem;
    if (!colourField.isEmpty()) {
        const QString key = Key(form, colourField, "colour");
        // The old colour is the starting point, so a calculation that sets none, or sets it on
        // another field, must leave this one unchanged.
        QString colour = seen.before.at(key);
        if (expected.colour && QString::fromStdString(expected.colour->field) == colourField)
            colour = (expected.colour->colour == FieldColour::LightGreen ? kLightGreen : kLightRed).name();
        if (seen.after.at(key) != colour)
            return QStringLiteral("%1 has the colour %2, not %3").arg(colourField, seen.after.at(key), colour);
    }
    std::vector<FieldWrite> writes;
    // Clearings go in ahead of the writes because CheckWrites lets the last entry win. A field
    // cleared and then given "40" is expected to read "40"; in the reverse order it would be
    // expected empty. A field that is only cleared must end up empty.
    for (const std::string& field : expected.cleared)
        writes.push_back({field, {}});
    writes.insert(writes.end(), expected.writes.begin(), expected.writes.end());
    return CheckWrites(seen, form, results, writes);
}

} // namespace

Storm::Rules Storm::convertOdds(QWidget* form, bool inverter)
{
    // The order matters: verify pairs these names by position with the labels the conversion
    // returns.
    const QStringList labels{QStringLiteral("LabelEU"), QStringLiteral("LabelUK"), QStringLiteral("LabelUS")};
    const QString oddsKey = TextKey(form, QStringLiteral("EditOdds"));
    // Copied to a local so that the closures below hold the value itself and do not capture this.
    const char separator = separator_;
    QPushButton* button = inverter ? windows_.oddsInverter->BitBtnInv : windows_.oddsConv->BitBtnConv;
    Rules rules = pressButton(form, button);
    rules.results = labels;
    // This only says where a change is allowed. Which text has to stand there is settled in
    // verify, so the odds field may be listed here although it changes only after a warning.
    rules.mayChange = [=](const QString& key) {
        return key == oddsKey || (KeyProperty(key) == QLatin1String("text") && labels.contains(KeyField(key)));
    };
    rules.verify = [=](const Outcome& outcome) -> QString {
        // Taken from the snapshot before the press, since a warning empties the field and the
        // later text would no longer show what was converted.
        const QString& typed = outcome.before.at(oddsKey);
        // Both functions take the same arguments and give the same type, so one line picks the
        // function and calls it.
        const OddsLabels expected = (inverter ? InvertOdds : ConvertOdds)(typed.toStdString(), separator);
        const QStringList warnings =
            expected.warning ? QStringList{QString::fromStdString(*expected.warning)} : QStringList{};
        if (outcome.warnings != warnings)
            return QStringLiteral("warnings %1 for %2, where the conversion gives %3")
                .arg(ShownList(outcome.warnings), Shown(typed), ShownList(warnings));
        // The field is emptied only after a warning.
        const QString field = expected.warning ? QString() : typed;
        if (outcome.after.at(oddsKey) != field)
            return QStringLiteral("EditOdds reads %1, not %2").arg(Shown(outcome.after.at(oddsKey)), Shown(field));
        std::vector<FieldWrite> writes;
        // Every label the conversion returns becomes a write, an empty one too, so a text left
        // over from an earlier press does not pass.
        for (std::size_t i = 0; i < expected.labels.size(); ++i)
            writes.push_back({labels[static_cast<qsizetype>(i)].toStdString(), expected.labels[i]});
        return CheckWrites(outcome, form, labels, writes);
    };
    return rules;
}

Storm::Rules Storm::calculateOutcomes(OutcomeColumnsForm* form)
{
    // Two windows share this method through their common base form; the flag picks the result
    // fields, the button, the computation and whether a colour is checked.
    const bool arbitrage = form == windows_.arb;
    const QStringList odds = Names({form->EditO1, form->EditO2, form->EditO3, form->EditO4});
    const QStringList results =
        arbitrage ? Names({windows_.arb->EditS1, windows_.arb->EditS2, windows_.arb->EditS3, windows_.arb->EditS4,
                           windows_.arb->EditST, windows_.arb->EditW1, windows_.arb->EditW2, windows_.arb->EditW3,
                           windows_.arb->EditW4, windows_.arb->EditWT})
                  : Names({windows_.perc->EditMN, windows_.perc->EditP1, windows_.perc->EditP2,
                           windows_.perc->EditP3, windows_.perc->EditP4});
    // Read before the press, so the computation gets the number of outcomes the user had chosen at
    // that moment.
    const int outcomes = CheckedOutcomes(form);
    const QString profitColourKey = Key(form, QStringLiteral("EditWT"), "colour");
    // The key is built for both windows but looked up only in the arbitrage branch. The lookup
    // uses the snapshot after the press, because the click may take the focus from the multiplier
    // and correct its text before the calculation reads it.
    const QString multiplierKey = TextKey(form, QStringLiteral("SpinEditM"));
    const char separator = separator_;

    Rules rules = pressButton(form, arbitrage ? windows_.arb->BitBtnCalcProf : windows_.perc->BitBtnCalcProf);
    rules.results = results;
    // Only the Probability Calculator lets a failed calculation reach the error box.
    rules.mayShowError = !arbitrage;
    // EditWT's colour is the one property besides texts that may change, and only in the arbitrage
    // window. The multiplier is left out on purpose of the list, since check accepts its
    // correction on losing the focus by a rule of its own.
    rules.mayChange = [=](const QString& key) {
        const QString field = KeyField(key);
        return (arbitrage && key == profitColourKey)
               || (KeyProperty(key) == QLatin1String("text") && (odds.contains(field) || results.contains(field)));
    };
    rules.verify = [=](const Outcome& outcome) -> QString {
        std::array<std::string, 4> texts;
        // All four odds texts are passed on whatever the number of outcomes; the computation
        // receives that number beside them.
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = outcome.before.at(TextKey(form, odds[static_cast<qsizetype>(i)])).toStdString();
        // The multiplier as the calculation read it, once the focus had left it.
        const kestrane::Outcome expected =
            arbitrage ? ArbitrageOutcome({outcomes, outcome.after.at(multiplierKey).toStdString(), texts}, separator)
                      : ProbabilityOutcome({outcomes, texts}, separator);
        // An empty colour field name turns the colour check off for the Probability Calculator.
        return CheckOutcome(outcome, form, odds, results, expected, arbitrage ? QStringLiteral("EditWT") : QString());
    };
    return rules;
}

Storm::Rules Storm::calculateWinPay()
{
    TFormParlCalc* form = windows_.parl;
    QStringList legs;
    // Builds Edit1 up to the last leg. Position 0 of the list is Edit1, which must match position
    // 0 of the computation's legs.
    for (int i = 1; i <= kParlayLegs; ++i)
        legs << QStringLiteral("Edit%1").arg(i);
    const QString winPay = QStringLiteral("EditWP");
    const QString wagerKey = TextKey(form, QStringLiteral("EditS"));
    const char separator = separator_;
    Rules rules = pressButton(form, form->BitBtnCWP);
    rules.results = {winPay};
    // The wager field is not listed, so the press may read it but any change to its text is
    // reported.
    rules.mayChange = [=](const QString& key) {
        const QString field = KeyField(key);
        return KeyProperty(key) == QLatin1String("text") && (field == winPay || legs.contains(field));
    };
    rules.verify = [=](const Outcome& outcome) -> QString {
        ParlayTexts texts{outcome.before.at(wagerKey).toStdString(), {}};
        for (std::size_t i = 0; i < texts.legs.size(); ++i)
            texts.legs[i] = outcome.before.at(TextKey(form, legs[static_cast<qsizetype>(i)])).toStdString();
        // Only the legs are passed as inputs, so they are the fields checked for being kept or
        // emptied; the wager is covered by the rule above.
        return CheckOutcome(outcome, form, legs, {winPay}, WinPayOutcome(texts, separator));
    };
    return rules;
}

Storm::Rules Storm::clearParlay()
{
    TFormParlCalc* form = windows_.parl;
    Rules rules = pressButton(form, form->ButtonClear);
    // Any line edit of the form may change here, found by looking up the key's field name as a
    // child. The exact texts are left to verify.
    rules.mayChange = [form](const QString& key) {
        return KeyProperty(key) == QLatin1String("text") && form->findChild<QLineEdit*>(KeyField(key));
    };
    rules.verify = [form](const Outcome& outcome) -> QString {
        // Legs must end up empty, whereas the wager and win pay below go back to the text "0".
        for (int i = 1; i <= kParlayLegs; ++i) {
            if (!outcome.after.at(TextKey(form, QStringLiteral("Edit%1").arg(i))).isEmpty())
                return QStringLiteral("Edit%1 keeps its text after Clear All").arg(i);
        }
        for (const char* field : {"EditS", "EditWP"}) {
            if (outcome.after.at(TextKey(form, QLatin1String(field))) != QLatin1String("0"))
                return QLatin1String(field) + QStringLiteral(" is not 0 after Clear All");
        }
        return NoWarnings(outcome.warnings);
    };
    return rules;
}

Storm::Rules Storm::calculateOdds()
{
    TFormOddsCalc* form = windows_.oddsCalc;
    // The order is the contract with CalcOdds: verify hands over the texts by position, from
    // EditHW as the first to EditAL as the sixth.
    const QStringList counts = Names({form->EditHW, form->EditHD, form->EditHL, form->EditAW, form->EditAD,
                                      form->EditAL});
    const char separator = separator_;
    Rules rules = pressButton(form, form->BitBtnCalcOdds);
    // Column by column, as the cells are written.
    for (int col = 1; col <= kMarkets; ++col) {
        for (int row = 1; row <= kResultRows; ++row)
            rules.results << QStringLiteral("StringGrid(%1,%2)").arg(col).arg(row);
    }
    const QStringList cells = rules.results;
    // The count fields are missing here, so even a press that ends in a warning must leave them as
    // they were.
    rules.mayChange = [cells](const QString& key) { return cells.contains(KeyField(key)); };
    rules.verify = [=](const Outcome& outcome) -> QString {
        std::array<std::string, 6> texts;
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = outcome.before.at(TextKey(form, counts[static_cast<qsizetype>(i)])).toStdString();
        const OddsTable table = CalcOdds({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]}, separator);
        const QStringList warnings =
            table.warning ? QStringList{QString::fromStdString(*table.warning)} : QStringList{};
        if (outcome.warnings != warnings)
            return QStringLiteral("warnings %1, where the calculation gives %2")
                .arg(ShownList(outcome.warnings), ShownList(warnings));
        // A failure keeps the cells before it and leaves the rest empty.
        qsizetype filled = 0;
        // Counts the filled cells up to the first empty one. If the first five hold text and the
        // sixth is empty, filled is 5, and the loop after it requires cells 7 to 24 to be empty as
        // well.
        while (filled < cells.size() && !outcome.after.at(TextKey(form, cells[filled])).isEmpty())
            ++filled;
        for (qsizetype i = filled; i < cells.size(); ++i) {
            if (!outcome.after.at(TextKey(form, cells[i])).isEmpty())
                return cells[i] + QStringLiteral(" is filled after an empty cell");
        }
        // A full table and a warning exclude each other: 24 filled cells need an empty warning
        // list, and fewer need a warning. Five filled cells without a warning fail, and so do 24
        // with one.
        if (warnings.isEmpty() != (filled == cells.size()))
            return QStringLiteral("%1 result cells of 24 filled, with warnings %2").arg(filled).arg(ShownList(warnings));
        std::vector<FieldWrite> writes;
        for (int col = 1; col <= kMarkets; ++col) {
            for (int row = 1; row <= kResultRows; ++row)
                writes.push_back({QStringLiteral("StringGrid(%1,%2)").arg(col).arg(row).toStdString(),
                                  table.cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)]});
        }
        // Every cell has a write, so the texts from before the press never serve as the
        // expectation and a figure left from an earlier calculation is caught unless it equals the
        // new one.
        return CheckWrites(outcome, form, cells, writes);
    };
    return rules;
}

} // namespace kestrane::storm

/*
 * Tests the six calculator windows against rules that hold whatever was typed, and describes the
 * first breach in words, with an empty text for none. Field texts come from the snapshot `shown`,
 * while colours, enabled states, headings, radio buttons and icon positions are read from the live
 * widgets, so the snapshot must match the windows as they stand when the check runs. CheckWindows
 * runs one check per form, puts the form's name before a problem, and looks at the icons last. The
 * functions at the end decide which texts count as numbers.
 */
#include "tests/storm/windowchecks.h"

#include "calculators/arbcalc/arbcalc.h"
#include "calculators/arbcalc/multiplier_core.h"
#include "shell/betcalc.h"
#include "calculators/common/calcsubwindow.h"
#include "calculators/common/colours.h"
#include "calculators/oddscalc/oddscalc.h"
#include "calculators/oddsconv/oddsconv.h"
#include "calculators/oddsinverter/oddsinverter.h"
#include "odds/parse.h"
#include "calculators/parlcalc/parlcalc.h"
#include "calculators/perccalc/perccalc.h"
#include "tests/storm/stormsteps.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QRadioButton>
#include <QRegularExpression>

#include <array>
#include <exception>
#include <vector>

namespace kestrane::storm {
namespace {

// Grid cells are read from column 1 and row 1 up to these bounds, 24 cells in all.
constexpr int kMarkets = 6;
constexpr int kResultRows = 4;
// Longest text EditOdds may hold: 7 characters pass, 8 are reported.
constexpr int kOddsTextLimit = 7;

// Looks up the recorded text by form and object name, so a field renamed in the form must keep
// matching the names written out below.
QString TextOf(const Snapshot& shown, const QWidget* form, const QString& field)
{
    return shown.at(Key(form, field, "text"));
}

// The results of one row of an outcome form: coloured as the row while the
// column is active, button face and empty while it is not, and a number or
// nothing.
QString CheckResultRow(const OutcomeColumnsForm* form, const Snapshot& shown, const std::array<QLineEdit*, 4>& row,
                       const QColor& activeColour, int outcomes, char separator)
{
    // Columns count from 1, as outcomes do, while the array counts from 0. With two outcomes,
    // columns 3 and 4 are the inactive ones.
    for (int column = 1; column <= 4; ++column) {
        const QLineEdit* field = row[static_cast<std::size_t>(column - 1)];
        const QString text = TextOf(shown, form, field->objectName());
        const bool active = column <= outcomes;
        if (!active && !text.isEmpty())
            return field->objectName() + QStringLiteral(" of an inactive column shows ") + Shown(text);
        if (Background(field) != (active ? activeColour : ButtonFace()))
            return field->objectName() + QStringLiteral(" has the colour ") + Background(field).name();
        // An empty active field passes, so it has to be let through before ReadsAsDecimal, which
        // rejects an empty text.
        if (!text.isEmpty() && !ReadsAsDecimal(text, separator))
            return field->objectName() + QStringLiteral(" shows ") + Shown(text) + QStringLiteral(", not a number");
    }
    return {};
}

// The choice of outcomes and the columns it makes active.
QString CheckOutcomeColumns(const OutcomeColumnsForm* form, const Snapshot& shown)
{
    // Each checked button adds 1, so the sum shows both a missing choice (0) and a double one (2
    // or 3).
    const int checked = int{form->RadioButton2O->isChecked()} + int{form->RadioButton3O->isChecked()}
                        + int{form->RadioButton4O->isChecked()};
    if (checked != 1)
        return QStringLiteral("%1 outcome buttons are checked").arg(checked);
    // Read only once exactly one button is known to be checked, since every column rule below
    // depends on this number.
    const int outcomes = CheckedOutcomes(form);
    const std::array<QLabel*, 4> headings{form->PanelO1, form->PanelO2, form->PanelO3, form->PanelO4};
    const std::array<QLineEdit*, 4> odds{form->EditO1, form->EditO2, form->EditO3, form->EditO4};
    for (int column = 1; column <= 4; ++column) {
        const auto index = static_cast<std::size_t>(column - 1);
        const bool active = column <= outcomes;
        // With three outcomes the headings must read "1", "2", "3" and nothing.
        const QString heading = active ? QString::number(column) : QString();
        if (headings[index]->text() != heading)
            return headings[index]->objectName() + QStringLiteral(" reads ") + Shown(headings[index]->text());
        if (odds[index]->isEnabled() != active)
            return odds[index]->objectName()
                   + (active ? QStringLiteral(" is disabled in an active column")
                             : QStringLiteral(" is enabled in an inactive column"));
        if (!active && !TextOf(shown, form, odds[index]->objectName()).isEmpty())
            return odds[index]->objectName() + QStringLiteral(" of an inactive column holds a text");
        // The colour is compared from column 3 on; columns 1 and 2 are not tested for it. With
        // three outcomes, column 3 must be white and column 4 have the button face.
        if (column >= 3 && Background(odds[index]) != (active ? kWhite : ButtonFace()))
            return odds[index]->objectName() + QStringLiteral(" has the colour ") + Background(odds[index]).name();
    }
    return {};
}

QString CheckArbitrage(const TFormArbCalc* form, const Snapshot& shown, char separator)
{
    // The column rules go first because they establish that one outcome is chosen, which the
    // result rows below rely on.
    if (QString problem = CheckOutcomeColumns(form, shown); !problem.isEmpty())
        return problem;
    const int outcomes = CheckedOutcomes(form);
    // Pairs each row of results with the colour of its active columns. Both pairs must have the
    // same type, or the braced list does not compile.
    for (const auto& [row, colour] : {std::pair{std::array{form->EditS1, form->EditS2, form->EditS3, form->EditS4},
                                                kLightYellow},
                                      std::pair{std::array{form->EditW1, form->EditW2, form->EditW3, form->EditW4},
                                                kLightAqua}}) {
        if (QString problem = CheckResultRow(form, shown, row, colour, outcomes, separator); !problem.isEmpty())
            return problem;
    }
    for (const QLineEdit* field : {form->EditST, form->EditWT}) {
        const QString text = TextOf(shown, form, field->objectName());
        if (!text.isEmpty() && !ReadsAsDecimal(text, separator))
            return field->objectName() + QStringLiteral(" shows ") + Shown(text) + QStringLiteral(", not a number");
    }
    if (Background(form->EditST) != kLightYellow)
        return QStringLiteral("EditST has the colour ") + Background(form->EditST).name();
    // Any of the three colours passes, and none is compared with the number shown in the field.
    const QColor profit = Background(form->EditWT);
    if (profit != WindowColour() && profit != kLightGreen && profit != kLightRed)
        return QStringLiteral("EditWT has the colour ") + profit.name();
    // Only the length is tested here, not whether the text is a number.
    const QString multiplier = TextOf(shown, form, QStringLiteral("SpinEditM"));
    if (multiplier.size() > kMultiplierMaxLength)
        return QStringLiteral("the multiplier holds ") + Shown(multiplier);
    return {};
}

QString CheckProbability(const TFormPercCalc* form, const Snapshot& shown, char separator)
{
    // Same order as in CheckArbitrage: the outcome choice is checked before it is used to split
    // the row into active and inactive columns.
    if (QString problem = CheckOutcomeColumns(form, shown); !problem.isEmpty())
        return problem;
    const std::array row{form->EditP1, form->EditP2, form->EditP3, form->EditP4};
    if (QString problem = CheckResultRow(form, shown, row, kLightYellow, CheckedOutcomes(form), separator);
        !problem.isEmpty())
        return problem;
    // The margin may be empty, but its colour must be light yellow either way.
    const QString margin = TextOf(shown, form, QStringLiteral("EditMN"));
    if (!margin.isEmpty() && !ReadsAsDecimal(margin, separator))
        return QStringLiteral("EditMN shows ") + Shown(margin) + QStringLiteral(", not a number");
    if (Background(form->EditMN) != kLightYellow)
        return QStringLiteral("EditMN has the colour ") + Background(form->EditMN).name();
    return {};
}

QString CheckParlay(const TFormParlCalc* form, const Snapshot& shown, char separator)
{
    // Always the result of the last calculation, or "0".
    const QString winPay = TextOf(shown, form, QStringLiteral("EditWP"));
    // An empty text is a problem here, unlike in the other result fields, because ReadsAsDecimal
    // rejects it and no test for emptiness comes first.
    if (!ReadsAsDecimal(winPay, separator))
        return QStringLiteral("EditWP shows ") + Shown(winPay) + QStringLiteral(", not a number");
    return {};
}

QString CheckOddsCalc(const TFormOddsCalc* form, const Snapshot& shown, char separator)
{
    // These fields need only hold some text; what it says is not tested.
    for (const char* count : {"EditHW", "EditHD", "EditHL", "EditAW", "EditAD", "EditAL"}) {
        if (TextOf(shown, form, QLatin1String(count)).isEmpty())
            return QLatin1String(count) + QStringLiteral(" is empty");
    }
    for (int col = 1; col <= kMarkets; ++col) {
        for (int row = 1; row <= kResultRows; ++row) {
            // The snapshot names a cell by column first, then row: "StringGrid(2,1)" is column 2,
            // row 1.
            const QString cell = TextOf(shown, form, QStringLiteral("StringGrid(%1,%2)").arg(col).arg(row));
            if (cell.isEmpty())
                continue;
            // Row 1 holds a decimal, row 2 a fraction with spaces round the slash, rows 3 and 4
            // whole numbers. "-150" passes in those last rows and "+150" does not.
            const bool reads = row == 1   ? ReadsAsDecimal(cell, separator)
                               : row == 2 ? ReadsAsFraction(cell, QStringLiteral(" / "))
                                          : ReadsAsWhole(cell);
            if (!reads)
                return QStringLiteral("grid cell (%1, %2) shows ").arg(col).arg(row) + Shown(cell);
        }
    }
    return {};
}

// "EU Odds = " and a decimal, "UK Odds = " and a fraction, "US Odds = " and a
// moneyline; just the prefix until the first conversion.
QString CheckOddsLabels(const QWidget* form, const Snapshot& shown, char separator)
{
    // Works on a plain QWidget because two different forms share these field and label names.
    const QString odds = TextOf(shown, form, QStringLiteral("EditOdds"));
    if (odds.size() > kOddsTextLimit)
        return QStringLiteral("EditOdds holds ") + Shown(odds);
    enum class Value { Decimal, Fraction, Moneyline };
    struct Label {
        const char* name;
        const char* prefix;
        Value value;
    };
    for (const Label& label : {Label{"LabelEU", "EU Odds = ", Value::Decimal},
                               Label{"LabelUK", "UK Odds = ", Value::Fraction},
                               Label{"LabelUS", "US Odds = ", Value::Moneyline}}) {
        const QString text = TextOf(shown, form, QLatin1String(label.name));
        const QString prefix = QLatin1String(label.prefix);
        if (!text.startsWith(prefix))
            return QLatin1String(label.name) + QStringLiteral(" reads ") + Shown(text);
        // What follows the prefix is the value: "EU Odds = 1.5" leaves "1.5".
        const QString value = text.mid(prefix.size());
        if (value.isEmpty())
            continue;
        bool reads = false;
        switch (label.value) {
        case Value::Decimal: reads = ReadsAsDecimal(value, separator); break;
        // The slash stands without spaces here, unlike in the odds grid, so "2 / 3" is reported.
        case Value::Fraction: reads = ReadsAsFraction(value, QStringLiteral("/")); break;
        case Value::Moneyline:
            // The converter repeats a typed moneyline as it stands, "+200" included.
            reads = ParseInteger(value.toStdString()).ok();
            break;
        }
        if (!reads)
            return QLatin1String(label.name) + QStringLiteral(" reads ") + Shown(text);
    }
    return {};
}

// Minimised windows stand as icons side by side inside the frame's client area.
QString CheckIcons(const StormWindows& windows)
{
    std::vector<const CalcSubWindow*> icons;
    for (const CalcSubWindow* child : windows.children) {
        if (child->isMinimized())
            icons.push_back(child);
    }
    // The viewport is the parent of the subwindows, so its rect and their geometry share one
    // coordinate system.
    const QRect client = windows.frame->MdiArea->viewport()->rect();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // An icon may touch the edge of the client area, but no part of it may stick out.
        if (!client.contains(icons[i]->geometry()))
            return icons[i]->windowTitle() + QStringLiteral(" lies outside the client area as an icon");
        // Starting at i + 1 compares each pair once and no icon with itself: three icons give 0-1,
        // 0-2 and 1-2.
        for (std::size_t j = i + 1; j < icons.size(); ++j) {
            if (icons[i]->geometry().intersects(icons[j]->geometry()))
                return icons[i]->windowTitle() + QStringLiteral(" and ") + icons[j]->windowTitle()
                       + QStringLiteral(" overlap as icons");
        }
    }
    return {};
}

// Leaves an empty problem empty, so that the caller can still take it as "nothing wrong".
QString InForm(const QWidget* form, const QString& problem)
{
    return problem.isEmpty() ? problem : form->objectName() + QStringLiteral(": ") + problem;
}

} // namespace

QString CheckWindows(const StormWindows& windows, const Snapshot& shown, char separator)
{
    // All six checks run, in this order, before the first problem is picked; later ones are not
    // reported.
    const QString problems[] = {
        InForm(windows.arb, CheckArbitrage(windows.arb, shown, separator)),
        InForm(windows.perc, CheckProbability(windows.perc, shown, separator)),
        InForm(windows.parl, CheckParlay(windows.parl, shown, separator)),
        InForm(windows.oddsCalc, CheckOddsCalc(windows.oddsCalc, shown, separator)),
        InForm(windows.oddsConv, CheckOddsLabels(windows.oddsConv, shown, separator)),
        InForm(windows.oddsInverter, CheckOddsLabels(windows.oddsInverter, shown, separator)),
    };
    for (const QString& problem : problems) {
        if (!problem.isEmpty())
            return problem;
    }
    return CheckIcons(windows);
}

bool ReadsAsDecimal(const QString& text, char separator)
{
    // The test for emptiness rejects "" whatever ParseDecimal makes of it.
    return ParseDecimal(text.toStdString(), separator).ok() && !text.isEmpty();
}

bool ReadsAsWhole(const QString& text)
{
    // Matches digits rather than converting them, so a number too long for any integer type still
    // passes, while a lone "-" fails. Being static, the pattern is built once.
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    return whole.match(text).hasMatch();
}

bool ReadsAsFraction(const QString& text, const QString& between)
{
    // Splits at the first separator: "11 / 9" with " / " gives position 2, then "11" and "9". A
    // missing separator gives -1 and a missing first number 0, and both fail; "1/2/3" fails
    // because "2/3" is not whole.
    const qsizetype at = text.indexOf(between);
    return at > 0 && ReadsAsWhole(text.left(at)) && ReadsAsWhole(text.mid(at + between.size()));
}

} // namespace kestrane::storm

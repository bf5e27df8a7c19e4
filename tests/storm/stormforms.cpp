// What a user does in each calculator window: types and pastes into its
// fields (read-only and disabled ones too), chooses outcomes, enters prices,
// works the multiplier, and presses its buttons.

#include "tests/storm/storm.h"

#include "calculators/arbcalc/arbcalc.h"
#include "calculators/arbcalc/multiplieredit.h"
#include "calculators/arbcalc/multiplier_core.h"
#include "calculators/oddscalc/oddscalc.h"
#include "calculators/oddscalc/stringgrid.h"
#include "calculators/common/oddslabelsform.h"
#include "calculators/parlcalc/parlcalc.h"
#include "calculators/perccalc/perccalc.h"
#include "tests/storm/stormsteps.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QWheelEvent>
#include <QTest>

#include <array>

namespace kestrane::storm {
namespace {

// The characters that the keystroke rules let into a field.
const QString kOddsKeys = QStringLiteral("+,-./0123456789");
const QString kDigitKeys = QStringLiteral("0123456789");

// Draws one entry with equal chances, using one call to Below. The list must not be empty, because
// Below needs at least 1; for four odds fields the index is 0 to 3.
template <class Fields>
QLineEdit* Pick(StormInput& input, const Fields& fields)
{
    return fields[static_cast<std::size_t>(input.Below(static_cast<int>(fields.size())))];
}

} // namespace

// One draw from 0 to 99 splits the actions into 40% typing, 20% pasting and 40% converting. The
// form comes in as a plain QWidget, so the caller must pass a real OddsLabelsForm: the static_cast
// checks nothing.
Storm::Rules Storm::oddsLabelsAction(QWidget* form, bool inverter)
{
    QLineEdit* odds = static_cast<OddsLabelsForm*>(form)->EditOdds;
    const int kind = input_.Below(100);
    if (kind < 40)
        return typeInto(form, odds, input_.Keystrokes(), kOddsKeys);
    if (kind < 60)
        return pasteInto(form, odds);
    return convertOdds(form, inverter);
}

Storm::Rules Storm::arbitrageAction()
{
    TFormArbCalc* form = windows_.arb;
    const std::array odds{form->EditO1, form->EditO2, form->EditO3, form->EditO4};
    const std::array results{form->EditS1, form->EditS2, form->EditS3, form->EditS4, form->EditW1,
                             form->EditW2, form->EditW3, form->EditW4, form->EditST, form->EditWT};
    // The bounds below are cumulative, so each share is the gap to the bound before: 25% typed
    // odds, 8% typed results, 14% pastes, 5% choices, 10% price entries, 12% multiplier and 26%
    // calculations. Moving one bound changes the shares on both sides of it.
    const int kind = input_.Below(100);
    if (kind < 25)
        return typeInto(form, Pick(input_, odds), input_.Keystrokes(), kOddsKeys);
    if (kind < 33)
        return typeInto(form, Pick(input_, results), input_.Keystrokes(), {});
    if (kind < 47) {
        return pasteInto(form, kind < 43 ? Pick(input_, odds) : Pick(input_, results));
    }
    if (kind < 52)
        return chooseOutcomes(form);
    if (kind < 62)
        return enterPrices(form);
    if (kind < 74)
        return multiplierAction();
    return calculateOutcomes(form);
}

Storm::Rules Storm::probabilityAction()
{
    TFormPercCalc* form = windows_.perc;
    const std::array odds{form->EditO1, form->EditO2, form->EditO3, form->EditO4};
    const std::array results{form->EditMN, form->EditP1, form->EditP2, form->EditP3, form->EditP4};
    // Works like arbitrageAction without a multiplier: 30% typed odds, 8% typed results, 16%
    // pastes, 8% choices, 12% price entries and 26% calculations.
    const int kind = input_.Below(100);
    if (kind < 30)
        return typeInto(form, Pick(input_, odds), input_.Keystrokes(), kOddsKeys);
    if (kind < 38)
        return typeInto(form, Pick(input_, results), input_.Keystrokes(), {});
    if (kind < 54) {
        return pasteInto(form, kind < 50 ? Pick(input_, odds) : Pick(input_, results));
    }
    if (kind < 62)
        return chooseOutcomes(form);
    if (kind < 74)
        return enterPrices(form);
    return calculateOutcomes(form);
}

Storm::Rules Storm::parlayAction()
{
    TFormParlCalc* form = windows_.parl;
    // The leg is found by object name, Edit1 and up, because its number is drawn at run time.
    // findChild gives null for a name that does not exist, so the names and kParlayLegs must stay
    // in step. The leg is drawn even when the action does not use it.
    QLineEdit* leg = form->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(1 + input_.Below(kParlayLegs)));
    const int kind = input_.Below(100);
    if (kind < 30)
        return typeInto(form, leg, input_.Keystrokes(), kOddsKeys);
    if (kind < 38)
        return typeInto(form, form->EditS, input_.DigitKeystrokes(), kDigitKeys);
    if (kind < 42)
        return typeInto(form, form->EditWP, input_.Keystrokes(), {});
    if (kind < 59) {
        return pasteInto(form, kind < 52 ? leg : kind < 57 ? form->EditS : form->EditWP);
    }
    if (kind < 95)
        return calculateWinPay();
    return clearParlay();
}

Storm::Rules Storm::oddsCalcAction()
{
    TFormOddsCalc* form = windows_.oddsCalc;
    QLineEdit* count = Pick(input_, std::array{form->EditHW, form->EditHD, form->EditHL, form->EditAW,
                                               form->EditAD, form->EditAL});
    const int kind = input_.Below(100);
    if (kind < 40)
        return typeInto(form, count, input_.DigitKeystrokes(), kDigitKeys);
    if (kind < 55)
        return pasteInto(form, count);
    if (kind < 60) {
        // The grid is shown, never edited: it takes no focus and no keys.
        Rules rules;
        rules.form = form;
        const std::vector<Keystroke> keys = input_.Keystrokes();
        rules.description = QStringLiteral("type %1 into StringGrid").arg(Describe(keys));
        QTest::mouseClick(form->StringGrid, Qt::LeftButton);
        Send(form->StringGrid, keys);
        return rules;
    }
    return calculateOdds();
}

Storm::Rules Storm::chooseOutcomes(OutcomeColumnsForm* form)
{
    QRadioButton* button = std::array{form->RadioButton2O, form->RadioButton3O,
                                      form->RadioButton4O}[static_cast<std::size_t>(input_.Below(3))];
    // Read before the click, since afterwards the button is checked in either case and the two
    // could not be told apart.
    const bool wasChecked = button->isChecked();
    Rules rules;
    rules.form = form;
    rules.description = QStringLiteral("choose ") + button->text();
    const QString multiplier = QStringLiteral("SpinEditM");
    const QString profitColourKey = Key(form, QStringLiteral("EditWT"), "colour");
    // A choice empties every odds and result field and sets up the columns;
    // the multiplier and the profit's colour stay. The checked button's
    // choice is not made again.
    rules.mayChange = [=](const QString& key) {
        // With 2 checked, a click on 3 may change any key except those of SpinEditM and the colour
        // of EditWT; a second click on 2 may change nothing. The captures are copies because the
        // rules outlive this call.
        return !wasChecked && KeyField(key) != multiplier && key != profitColourKey;
    };
    rules.verify = [=](const Outcome& outcome) -> QString {
        if (!button->isChecked())
            return button->objectName() + QStringLiteral(" is not checked after a click");
        // The search also finds the line edit inside the spin edit. FieldName gives that one the
        // name of its spin edit, which differs from its own object name, so the comparison skips
        // it.
        for (const QLineEdit* field : form->findChildren<QLineEdit*>()) {
            // The multiplier keeps its value.
            if (wasChecked || FieldName(field) != field->objectName())
                continue;
            if (!outcome.after.at(TextKey(form, field->objectName())).isEmpty())
                return field->objectName() + QStringLiteral(" keeps its text after a choice");
        }
        return NoWarnings(outcome.warnings);
    };
    QTest::mouseClick(button, Qt::LeftButton);
    return rules;
}

// A price typed over the text of each active odds field in turn; now and
// then one pasted from the edge of the double range.
Storm::Rules Storm::enterPrices(OutcomeColumnsForm* form)
{
    Rules rules;
    rules.form = form;
    rules.description = QStringLiteral("enter prices");
    QStringList keys;
    // In 15 of 100 runs one column, 0 to 3, is picked for pasting; -1 matches no column. If the
    // picked column is inactive, as column 3 is with two outcomes, every price is typed.
    const int pasted = input_.Chance(15) ? input_.Below(4) : -1;
    int column = 0;
    for (QLineEdit* field : {form->EditO1, form->EditO2, form->EditO3, form->EditO4}) {
        // Active columns come first without gaps, so the first disabled field ends the work.
        if (!field->isEnabled())
            break;
        keys << TextKey(form, field->objectName());
        ClickInto(field, input_);
        // The increment must sit in the condition, because the continue below skips the rest of
        // the body.
        if (column++ == pasted) {
            const QString price = input_.ExtremePrice();
            rules.description += QStringLiteral(", paste %1").arg(price);
            QApplication::clipboard()->setText(price);
            field->selectAll();
            field->paste();
            continue;
        }
        const QString price = input_.Price();
        rules.description += QStringLiteral(", %1").arg(price);
        // End and then Shift+Home select the whole text wherever the click put the cursor, so the
        // first character typed replaces it.
        std::vector<Keystroke> strokes{{Qt::Key_End, {}, {}}, {Qt::Key_Home, Qt::ShiftModifier, {}}};
        for (QChar character : price)
            strokes.push_back(TypingKey(character));
        Send(field, strokes);
    }
    // Only the texts of the fields visited may change; results and colours must stay as they were.
    rules.mayChange = [keys](const QString& key) { return keys.contains(key); };
    return rules;
}

Storm::Rules Storm::multiplierAction()
{
    TFormArbCalc* form = windows_.arb;
    MultiplierEdit* spin = form->SpinEditM;
    auto* line = spin->findChild<QLineEdit*>();
    const QString key = TextKey(form, spin->objectName());
    // Shares are 15% pastes, 35% typing, 15% single steps by wheel or arrow, 15% step keys and 20%
    // typing a text and leaving. The first two return the rules of shared helpers; the rest fill
    // in their own.
    const int kind = input_.Below(100);
    if (kind < 15)
        return pasteInto(form, line);
    if (kind < 50)
        return typeInto(form, line, input_.DigitKeystrokes(), {});

    Rules rules;
    rules.form = form;
    rules.mayChange = [key](const QString& changed) { return changed == key; };
    if (kind < 65) {
        const bool up = input_.Chance(50);
        if (input_.Chance(30)) {
            rules.description = up ? QStringLiteral("wheel up over SpinEditM") : QStringLiteral("wheel down over SpinEditM");
            const QPointF at = QRectF(spin->rect()).center();
            // An angle of 120 is one notch of a usual mouse wheel, positive for up. sendEvent
            // delivers at once, so the event may live on the stack.
            QWheelEvent wheel(at, spin->mapToGlobal(at), {}, {0, up ? 120 : -120}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(spin, &wheel);
            return rules;
        }
        rules.description = up ? QStringLiteral("click the up arrow of SpinEditM")
                                : QStringLiteral("click the down arrow of SpinEditM");
        QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier,
                          ArrowRect(spin, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown).center());
        return rules;
    }
    if (kind < 80) {
        const Qt::Key pressed = std::array{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                                           Qt::Key_PageDown}[static_cast<std::size_t>(input_.Below(4))];
        rules.description = QStringLiteral("press %1 in SpinEditM").arg(QKeySequence(pressed).toString());
        ClickInto(line, input_);
        QTest::keyClick(spin, pressed);
        return rules;
    }
    // A text typed over the multiplier, then the focus taken elsewhere: whole
    // numbers outside 1..99999 go to the nearer bound, other texts stay.
    static const std::array<const char*, 12> texts{"0", "-5", "-20", "-", "", "2.5", "2,5", "+5", "00",
                                                   "99999", "12", "-0"};
    // The 12 must match the array size: a smaller number would leave the last texts undrawn, a
    // larger one would read past the end.
    const QString typed = QString::fromLatin1(texts[static_cast<std::size_t>(input_.Below(12))]);
    // Either target works for every outcome choice, because columns 1 and 2 are active with 2, 3
    // and 4 outcomes; ClickInto does nothing on a disabled field, so the focus would stay in the
    // multiplier.
    QLineEdit* next = input_.Chance(50) ? form->EditO1 : form->EditO2;
    rules.description = QStringLiteral("type %1 into SpinEditM and leave it for %2").arg(Shown(typed), next->objectName());
    ClickInto(line, input_);
    // The Backspace removes the selected text even when the drawn text is empty and no character
    // follows to replace it.
    std::vector<Keystroke> keys{{Qt::Key_End, {}, {}}, {Qt::Key_Home, Qt::ShiftModifier, {}},
                                {Qt::Key_Backspace, {}, QStringLiteral("\b")}};
    for (QChar character : typed)
        keys.push_back(TypingKey(character));
    Send(spin, keys);
    // Taken before the focus moves, because the field may hold something other than what was typed
    // and leaving may rewrite it. The expected value is worked out from this text.
    const QString left = spin->text();
    ClickInto(next, input_);
    rules.verify = [=](const Outcome& outcome) -> QString {
        const QString expected = QString::fromStdString(MultiplierLeft(left.toStdString()));
        if (outcome.after.at(key) != expected)
            return QStringLiteral("SpinEditM reads %1 once left with %2, not %3")
                .arg(Shown(outcome.after.at(key)), Shown(left), Shown(expected));
        return NoWarnings(outcome.warnings);
    };
    return rules;
}

} // namespace kestrane::storm

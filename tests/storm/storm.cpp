#include "storm.h"

#include "arbcalc/arbcalc.h"
#include "arbcalc/multiplieredit.h"
#include "arbcalc/multipliertext.h"
#include "betcalc.h"
#include "common/calcsubwindow.h"
#include "odds/entry.h"
#include "oddscalc/oddscalc.h"
#include "oddscalc/stringgrid.h"
#include "oddsconv/convertodds.h"
#include "oddsconv/oddsconv.h"
#include "oddsinverter/invertodds.h"
#include "oddsinverter/oddsinverter.h"
#include "parlcalc/parlcalc.h"
#include "perccalc/perccalc.h"
#include "windowchecks.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QtTest>

#include <algorithm>
#include <exception>
#include <memory>

namespace kestrane::storm {
namespace {

constexpr std::size_t kRecentActions = 8;
constexpr int kFrameCommandPercent = 6;

// The characters that the keystroke rules let into a field.
const QString kOddsKeys = QStringLiteral("+,-./0123456789");
const QString kDigitKeys = QStringLiteral("0123456789");

// What the application error box may say after a calculation without a trap
// of its own: the failed arithmetic, with the box's full stop.
const QStringList kFloatErrorTexts{QStringLiteral("Floating point division by zero."),
                                   QStringLiteral("Invalid floating point operation."),
                                   QStringLiteral("Floating point overflow.")};

const QString kInvalidNumber = QStringLiteral("Invalid number");

// A text for a report: control characters made visible, long texts cut.
QString Shown(const QString& text)
{
    QString shown = text.left(40);
    shown.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n")).replace(u'\t', QStringLiteral("\\t"));
    shown = u'"' + shown + u'"';
    if (text.size() > 40)
        shown += QStringLiteral("... (%1 characters)").arg(text.size());
    return shown;
}

QString ShownList(const QStringList& texts)
{
    QStringList shown;
    for (const QString& text : texts)
        shown << Shown(text);
    return u'[' + shown.join(QStringLiteral(", ")) + u']';
}

int Refused(const QString& text, const QString& allowed)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), [&](QChar c) { return !allowed.contains(c); }));
}

void Send(QWidget* target, const std::vector<Keystroke>& keys)
{
    for (const Keystroke& key : keys)
        QTest::sendKeyEvent(QTest::Click, target, key.key, key.text, key.modifiers);
}

// Puts the focus and the cursor into a field as a click into its text does; a
// disabled field takes neither.
void ClickInto(QWidget* field, StormInput& input)
{
    if (!field->isEnabled())
        return;
    const QPoint at(2 + input.Below(std::max(1, field->width() - 4)), field->height() / 2);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, at);
}

QRect ArrowRect(QAbstractSpinBox* spin, QStyle::SubControl arrow)
{
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = spin->buttonSymbols();
    option.frame = spin->hasFrame();
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, spin);
}

QString TextKey(const QWidget* form, const QString& field)
{
    return Key(form, field, "text");
}

QStringList Names(std::initializer_list<const QWidget*> fields)
{
    QStringList names;
    for (const QWidget* field : fields)
        names << field->objectName();
    return names;
}

// What reading odds fields with the entry rules gives: the value of each, the
// warnings in field order, and the fields those warnings empty.
struct EntryReading {
    std::vector<double> values;
    QStringList warnings;
    QStringList emptied;
};

EntryReading ReadEntries(const Snapshot& shown, const QWidget* form, const QStringList& fields, char separator)
{
    EntryReading reading;
    for (const QString& field : fields) {
        const OddsEntry entry = EditToDec(shown.at(TextKey(form, field)).toStdString(), separator);
        reading.values.push_back(entry.value);
        if (entry.warning) {
            reading.warnings << QString::fromStdString(*entry.warning);
            reading.emptied << field;
        }
    }
    return reading;
}

// Each odds field read is either left as it was or, after its own warning,
// emptied; the warnings come in field order.
QString CheckEntries(const Storm::Outcome& outcome, const QWidget* form, const QStringList& fields,
                     const EntryReading& reading)
{
    if (outcome.warnings != reading.warnings)
        return QStringLiteral("warnings %1, where reading the fields gives %2")
            .arg(ShownList(outcome.warnings), ShownList(reading.warnings));
    for (const QString& field : fields) {
        const QString& after = outcome.after.at(TextKey(form, field));
        const QString& before = outcome.before.at(TextKey(form, field));
        const QString expected = reading.emptied.contains(field) ? QString() : before;
        if (after != expected)
            return QStringLiteral("%1 reads %2 after the calculation, not %3").arg(field, Shown(after), Shown(expected));
    }
    return {};
}

QString ChangedResult(const Storm::Outcome& outcome, const QWidget* form, const QStringList& results)
{
    for (const QString& field : results) {
        const QString key = TextKey(form, field);
        if (outcome.before.at(key) != outcome.after.at(key))
            return field;
    }
    return {};
}

} // namespace

Storm::Storm(TFormBetCalc& frame, std::uint32_t seed, char separator)
    : windows_(FindWindows(frame)), input_(seed), separator_(separator), seed_(seed)
{
}

QString Storm::Step()
{
    const std::vector<QWidget*> forms = windows_.formList();
    const Snapshot before = TakeSnapshot(forms);
    const bool multiplierFocused = windows_.arb->SpinEditM->hasFocus();
    std::array<bool, kWindows> minimised{};
    for (int i = 0; i < kWindows; ++i)
        minimised[i] = windows_.children[i]->isMinimized();
    const qsizetype warningsBefore = seam_.warnings.size();
    const qsizetype errorsBefore = seam_.errors.size();

    Rules rules;
    try {
        rules = act();
        QCoreApplication::processEvents();
    } catch (const std::exception& e) {
        return Report(QStringLiteral("an exception escaped: ") + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return Report(QStringLiteral("an exception escaped"));
    }

    const Snapshot after = TakeSnapshot(forms);
    const Outcome outcome{before, after, seam_.warnings.mid(warningsBefore), seam_.errors.mid(errorsBefore)};
    ++figures_.actions;
    figures_.warnings += static_cast<int>(outcome.warnings.size());
    figures_.errors += static_cast<int>(outcome.errors.size());
    for (int i = 0; i < kWindows; ++i) {
        const bool now = windows_.children[i]->isMinimized();
        figures_.minimised += !minimised[i] && now;
        figures_.restored += minimised[i] && !now;
    }
    if (rules.form && !rules.results.isEmpty()) {
        ++figures_.calculations;
        figures_.calculationsWithResults += !ChangedResult(outcome, rules.form, rules.results).isEmpty();
    }
    recent_.push_back(rules.description);
    if (recent_.size() > kRecentActions)
        recent_.pop_front();
    return Report(check(rules, outcome, multiplierFocused));
}

QString Storm::check(const Rules& rules, const Outcome& outcome, bool multiplierFocused) const
{
    const QString multiplierKey = TextKey(windows_.arb, QStringLiteral("SpinEditM"));
    for (const Change& change : Changes(outcome.before, outcome.after)) {
        const bool ownForm = rules.form && KeyForm(change.key) == rules.form->objectName();
        if (ownForm && rules.mayChange && rules.mayChange(change.key))
            continue;
        // Leaving the multiplier holds it to its bounds, whatever the focus went to.
        if (change.key == multiplierKey && multiplierFocused && !windows_.arb->SpinEditM->hasFocus()
            && change.after.toStdString() == MultiplierLeft(change.before.toStdString()))
            continue;
        return QStringLiteral("%1 changed from %2 to %3 (%4)")
            .arg(change.key, Shown(change.before), Shown(change.after),
                 ownForm ? QStringLiteral("not a field this action may change")
                         : QStringLiteral("not in the window acted on"));
    }
    for (const QString& error : outcome.errors) {
        if (!rules.mayShowError || !kFloatErrorTexts.contains(error))
            return QStringLiteral("the application error box showed ") + Shown(error);
    }
    if (rules.verify) {
        if (QString problem = rules.verify(outcome); !problem.isEmpty())
            return problem;
    } else if (!outcome.warnings.isEmpty()) {
        return QStringLiteral("warnings ") + ShownList(outcome.warnings);
    }
    if (!windows_.frame->isVisible())
        return QStringLiteral("the main window closed");
    return CheckWindows(windows_, outcome.after, separator_);
}

QString Storm::Report(const QString& problem) const
{
    if (problem.isEmpty())
        return {};
    QString text = QStringLiteral("seed %1, action %2: %3\nlast actions:").arg(seed_).arg(figures_.actions).arg(problem);
    for (const QString& action : recent_)
        text += QStringLiteral("\n  ") + action;
    return text;
}

Storm::Rules Storm::act()
{
    if (input_.Chance(kFrameCommandPercent))
        return frameCommand();
    const int window = input_.Below(kWindows);
    // A minimised window takes no input until it is brought back.
    if (windows_.children[window]->isMinimized())
        return restore(window);
    switch (window) {
    case 0: return arbitrageAction();
    case 1: return oddsCalcAction();
    case 2: return oddsLabelsAction(windows_.oddsConv, false);
    case 3: return oddsLabelsAction(windows_.oddsInverter, true);
    case 4: return parlayAction();
    default: return probabilityAction();
    }
}

Storm::Rules Storm::frameCommand()
{
    Rules rules;
    const int kind = input_.Below(100);
    if (kind < 35) {
        const int window = input_.Below(kWindows);
        CalcSubWindow* child = windows_.children[window];
        if (input_.Chance(50)) {
            rules.description = QStringLiteral("close ") + child->windowTitle();
            child->close();
        } else {
            rules.description = QStringLiteral("minimise ") + child->windowTitle();
            child->showMinimized();
        }
        rules.verify = [child](const Outcome& outcome) -> QString {
            if (!outcome.warnings.isEmpty())
                return QStringLiteral("warnings ") + ShownList(outcome.warnings);
            return child->isMinimized() ? QString() : child->windowTitle() + QStringLiteral(" is not minimised");
        };
        return rules;
    }
    if (kind < 45) {
        rules.description = QStringLiteral("Window > Minimize All");
        windows_.frame->MenuMinimize->trigger();
        rules.verify = [this](const Outcome& outcome) -> QString {
            if (!outcome.warnings.isEmpty())
                return QStringLiteral("warnings ") + ShownList(outcome.warnings);
            for (const CalcSubWindow* child : windows_.children) {
                if (!child->isMinimized())
                    return child->windowTitle() + QStringLiteral(" is not minimised");
            }
            return {};
        };
        return rules;
    }
    if (kind < 75)
        return restore(input_.Below(kWindows));
    QAction* command = kind < 88 ? windows_.frame->MenuCascade : windows_.frame->MenuArrangeAll;
    rules.description = QStringLiteral("Window > ") + command->text().remove(u'&');
    command->trigger();
    return rules;
}

Storm::Rules Storm::restore(int window)
{
    Rules rules;
    QAction* command = windows_.restoreCommands[window];
    CalcSubWindow* child = windows_.children[window];
    rules.description = QStringLiteral("Window > ") + command->text().remove(u'&');
    command->trigger();
    rules.verify = [child](const Outcome& outcome) -> QString {
        if (!outcome.warnings.isEmpty())
            return QStringLiteral("warnings ") + ShownList(outcome.warnings);
        return child->isMinimized() ? child->windowTitle() + QStringLiteral(" stayed minimised") : QString();
    };
    return rules;
}

Storm::Rules Storm::typeInto(QWidget* form, QLineEdit* field, std::vector<Keystroke> keys, const QString& keyRule)
{
    Rules rules;
    rules.form = form;
    rules.description = QStringLiteral("type %1 into %2").arg(Describe(keys), field->objectName());
    const QString key = TextKey(form, field->objectName());
    const bool editable = field->isEnabled() && !field->isReadOnly();
    rules.mayChange = [key, editable](const QString& changed) { return editable && changed == key; };
    rules.verify = [key, keyRule](const Outcome& outcome) -> QString {
        if (!outcome.warnings.isEmpty())
            return QStringLiteral("warnings ") + ShownList(outcome.warnings);
        // Typing takes away what the field refuses but never adds to it.
        const QString& after = outcome.after.at(key);
        if (!keyRule.isEmpty() && Refused(after, keyRule) > Refused(outcome.before.at(key), keyRule))
            return QStringLiteral("typing let a refused character into %1: %2").arg(key, Shown(after));
        return {};
    };
    ClickInto(field, input_);
    Send(field, keys);
    return rules;
}

Storm::Rules Storm::pasteInto(QWidget* form, QLineEdit* field, const QString& fieldName)
{
    Rules rules;
    rules.form = form;
    const QString text = input_.PastedText();
    rules.description = QStringLiteral("paste %1 into %2").arg(Shown(text), fieldName);
    const QString key = TextKey(form, fieldName);
    const bool editable = field->isEnabled() && !field->isReadOnly();
    rules.mayChange = [key, editable](const QString& changed) { return editable && changed == key; };
    QApplication::clipboard()->setText(text);
    const std::vector<Keystroke> ctrlV{{Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16")}};
    // A disabled field takes neither the focus nor its context menu.
    if (!field->isEnabled() || input_.Chance(20)) {
        Send(field, ctrlV);
        return rules;
    }
    ClickInto(field, input_);
    if (input_.Chance(50))
        field->selectAll();
    // "Paste" of the field's context menu, which a read-only field offers disabled.
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste")); paste && paste->isEnabled())
        paste->trigger();
    return rules;
}

Storm::Rules Storm::pressButton(QWidget* form, QPushButton* button)
{
    Rules rules;
    rules.form = form;
    if (input_.Chance(80)) {
        rules.description = QStringLiteral("click ") + button->text();
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        rules.description = QStringLiteral("Space on ") + button->text();
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    }
    return rules;
}

Storm::Rules Storm::oddsLabelsAction(QWidget* form, bool inverter)
{
    auto* labels = static_cast<OddsLabelsForm*>(form);
    const int kind = input_.Below(100);
    if (kind < 40)
        return typeInto(form, labels->EditOdds, input_.Keystrokes(), kOddsKeys);
    if (kind < 60)
        return pasteInto(form, labels->EditOdds, labels->EditOdds->objectName());

    const QStringList names = Names({labels->LabelEU, labels->LabelUK, labels->LabelUS});
    QPushButton* button = inverter ? windows_.oddsInverter->BitBtnInv : windows_.oddsConv->BitBtnConv;
    const QString oddsKey = TextKey(form, QStringLiteral("EditOdds"));
    const char separator = separator_;
    // Bound before the press, so that the rules see the computation the button runs.
    const std::function<QString(const Outcome&)> verify = [=](const Outcome& outcome) -> QString {
        const QString& typed = outcome.before.at(oddsKey);
        const OddsLabels expected =
            (inverter ? InvertOdds : ConvertOdds)(typed.toStdString(), separator);
        const QStringList warnings =
            expected.warning ? QStringList{QString::fromStdString(*expected.warning)} : QStringList{};
        if (outcome.warnings != warnings)
            return QStringLiteral("warnings %1 for %2, where the conversion gives %3")
                .arg(ShownList(outcome.warnings), Shown(typed), ShownList(warnings));
        const QString field = expected.warning ? QString() : typed;
        if (outcome.after.at(oddsKey) != field)
            return QStringLiteral("EditOdds reads %1, not %2").arg(Shown(outcome.after.at(oddsKey)), Shown(field));
        for (int i = 0; i < names.size(); ++i) {
            const QString key = TextKey(form, names[i]);
            const QString label = static_cast<std::size_t>(i) < expected.labels.size()
                                      ? QString::fromStdString(expected.labels[static_cast<std::size_t>(i)])
                                      : outcome.before.at(key);
            if (outcome.after.at(key) != label)
                return QStringLiteral("%1 reads %2 for %3, not %4")
                    .arg(names[i], Shown(outcome.after.at(key)), Shown(typed), Shown(label));
        }
        return {};
    };
    Rules rules = pressButton(form, button);
    rules.results = names;
    rules.mayChange = [=](const QString& key) {
        return key == oddsKey || (KeyProperty(key) == QLatin1String("text") && names.contains(KeyField(key)));
    };
    rules.verify = verify;
    return rules;
}

Storm::Rules Storm::chooseOutcomes(OutcomeColumnsForm* form)
{
    const std::array<QRadioButton*, 3> buttons{form->RadioButton2O, form->RadioButton3O, form->RadioButton4O};
    QRadioButton* button = buttons[static_cast<std::size_t>(input_.Below(3))];
    const bool wasChecked = button->isChecked();
    Rules rules;
    rules.form = form;
    rules.description = QStringLiteral("choose ") + button->text();
    const QString multiplierKey = TextKey(form, QStringLiteral("SpinEditM"));
    const QString profitColourKey = Key(form, QStringLiteral("EditWT"), "colour");
    // A choice empties every odds and result field and sets up the columns;
    // the multiplier and the profit's colour stay.
    rules.mayChange = [=](const QString& key) {
        return !wasChecked && KeyField(key) != KeyField(multiplierKey) && key != profitColourKey;
    };
    rules.verify = [=](const Outcome& outcome) -> QString {
        if (!outcome.warnings.isEmpty())
            return QStringLiteral("warnings ") + ShownList(outcome.warnings);
        if (!button->isChecked())
            return button->objectName() + QStringLiteral(" is not checked after a click");
        if (wasChecked)
            return {};
        for (const QLineEdit* field : form->findChildren<QLineEdit*>()) {
            if (qobject_cast<const QAbstractSpinBox*>(field->parentWidget()))
                continue;
            if (!outcome.after.at(TextKey(form, field->objectName())).isEmpty())
                return field->objectName() + QStringLiteral(" keeps its text after a choice");
        }
        return {};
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
    QStringList fields;
    const int pasted = input_.Chance(15) ? input_.Below(4) : -1;
    const std::array<QLineEdit*, 4> odds{form->EditO1, form->EditO2, form->EditO3, form->EditO4};
    for (int i = 0; i < 4 && odds[static_cast<std::size_t>(i)]->isEnabled(); ++i) {
        QLineEdit* field = odds[static_cast<std::size_t>(i)];
        fields << TextKey(form, field->objectName());
        ClickInto(field, input_);
        if (i == pasted) {
            const QString price = input_.ExtremePrice();
            rules.description += QStringLiteral(", paste %1").arg(price);
            QApplication::clipboard()->setText(price);
            field->selectAll();
            field->paste();
            continue;
        }
        std::vector<Keystroke> keys{{Qt::Key_End, {}, {}}, {Qt::Key_Home, Qt::ShiftModifier, {}}};
        const QString price = input_.Price();
        for (QChar character : price)
            keys.push_back(TypingKey(character));
        rules.description += QStringLiteral(", %1").arg(price);
        Send(field, keys);
    }
    rules.mayChange = [fields](const QString& key) { return fields.contains(key); };
    return rules;
}

Storm::Rules Storm::readOddsAndCalculate(OutcomeColumnsForm* form, QPushButton* button, QStringList results)
{
    const QStringList odds = Names({form->EditO1, form->EditO2, form->EditO3, form->EditO4});
    const int outcomes = form->RadioButton2O->isChecked() ? 2 : form->RadioButton4O->isChecked() ? 4 : 3;
    const bool probability = form == windows_.perc;
    const QString profitColourKey = Key(form, QStringLiteral("EditWT"), "colour");
    const char separator = separator_;

    Rules rules = pressButton(form, button);
    rules.results = results;
    rules.mayShowError = probability;
    rules.mayChange = [=](const QString& key) {
        const QString field = KeyField(key);
        return key == profitColourKey
               || (KeyProperty(key) == QLatin1String("text") && (odds.contains(field) || results.contains(field)));
    };
    rules.verify = [=](const Outcome& outcome) -> QString {
        const EntryReading reading = ReadEntries(outcome.before, form, odds, separator);
        if (QString problem = CheckEntries(outcome, form, odds, reading); !problem.isEmpty())
            return problem;
        const bool pricesAboveZero = std::all_of(reading.values.begin(), reading.values.begin() + outcomes,
                                                 [](double price) { return price > 0; });
        const QString changed = ChangedResult(outcome, form, results);
        if (!pricesAboveZero && !changed.isEmpty())
            return changed + QStringLiteral(" changed although a price is not above 0");
        if (!pricesAboveZero && !probability
            && outcome.before.at(profitColourKey) != outcome.after.at(profitColourKey))
            return QStringLiteral("EditWT changed colour although a price is not above 0");
        if (!outcome.errors.isEmpty() && !changed.isEmpty())
            return changed + QStringLiteral(" changed although the calculation failed");
        if (probability && pricesAboveZero && outcome.errors.isEmpty()) {
            // Without an error every result of the active columns is written.
            for (int i = 0; i <= outcomes; ++i) {
                if (outcome.after.at(TextKey(form, results[i])).isEmpty())
                    return results[i] + QStringLiteral(" is empty after a calculation");
            }
        }
        return {};
    };
    return rules;
}

Storm::Rules Storm::arbitrageAction()
{
    TFormArbCalc* form = windows_.arb;
    const std::array<QLineEdit*, 4> odds{form->EditO1, form->EditO2, form->EditO3, form->EditO4};
    const std::array<QLineEdit*, 10> results{form->EditS1, form->EditS2, form->EditS3, form->EditS4, form->EditW1,
                                             form->EditW2, form->EditW3, form->EditW4, form->EditST, form->EditWT};
    const auto pick = [this](const auto& fields) { return fields[static_cast<std::size_t>(input_.Below(static_cast<int>(fields.size())))]; };
    const int kind = input_.Below(100);
    if (kind < 25)
        return typeInto(form, pick(odds), input_.Keystrokes(), kOddsKeys);
    if (kind < 33)
        return typeInto(form, pick(results), input_.Keystrokes(), {});
    if (kind < 43) {
        QLineEdit* field = pick(odds);
        return pasteInto(form, field, field->objectName());
    }
    if (kind < 47) {
        QLineEdit* field = pick(results);
        return pasteInto(form, field, field->objectName());
    }
    if (kind < 52)
        return chooseOutcomes(form);
    if (kind < 62)
        return enterPrices(form);
    if (kind < 74)
        return multiplierAction();
    return readOddsAndCalculate(form, form->BitBtnCalcProf,
                                Names({form->EditS1, form->EditS2, form->EditS3, form->EditS4, form->EditW1,
                                       form->EditW2, form->EditW3, form->EditW4, form->EditST, form->EditWT}));
}

Storm::Rules Storm::probabilityAction()
{
    TFormPercCalc* form = windows_.perc;
    const std::array<QLineEdit*, 4> odds{form->EditO1, form->EditO2, form->EditO3, form->EditO4};
    const std::array<QLineEdit*, 5> results{form->EditMN, form->EditP1, form->EditP2, form->EditP3, form->EditP4};
    const auto pick = [this](const auto& fields) { return fields[static_cast<std::size_t>(input_.Below(static_cast<int>(fields.size())))]; };
    const int kind = input_.Below(100);
    if (kind < 30)
        return typeInto(form, pick(odds), input_.Keystrokes(), kOddsKeys);
    if (kind < 38)
        return typeInto(form, pick(results), input_.Keystrokes(), {});
    if (kind < 50) {
        QLineEdit* field = pick(odds);
        return pasteInto(form, field, field->objectName());
    }
    if (kind < 54) {
        QLineEdit* field = pick(results);
        return pasteInto(form, field, field->objectName());
    }
    if (kind < 62)
        return chooseOutcomes(form);
    if (kind < 74)
        return enterPrices(form);
    // The margin first, then the probabilities in column order.
    return readOddsAndCalculate(form, form->BitBtnCalcProf,
                                Names({form->EditMN, form->EditP1, form->EditP2, form->EditP3, form->EditP4}));
}

Storm::Rules Storm::multiplierAction()
{
    TFormArbCalc* form = windows_.arb;
    MultiplierEdit* spin = form->SpinEditM;
    auto* line = spin->findChild<QLineEdit*>();
    const QString key = TextKey(form, spin->objectName());
    const int kind = input_.Below(100);
    if (kind < 15)
        return pasteInto(form, line, spin->objectName());

    Rules rules;
    rules.form = form;
    rules.mayChange = [key](const QString& changed) { return changed == key; };
    if (kind < 50) {
        const std::vector<Keystroke> keys = input_.DigitKeystrokes();
        rules.description = QStringLiteral("type %1 into SpinEditM").arg(Describe(keys));
        ClickInto(line, input_);
        Send(spin, keys);
    } else if (kind < 65) {
        const bool up = input_.Chance(50);
        rules.description = up ? QStringLiteral("click the up arrow of SpinEditM")
                                : QStringLiteral("click the down arrow of SpinEditM");
        QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier,
                          ArrowRect(spin, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown).center());
    } else if (kind < 80) {
        const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
        const Qt::Key pressed = keys[input_.Below(4)];
        rules.description = QStringLiteral("press %1 in SpinEditM").arg(QKeySequence(pressed).toString());
        ClickInto(line, input_);
        QTest::keyClick(spin, pressed);
    } else {
        // A text typed over the multiplier, then the focus taken elsewhere:
        // whole numbers outside 1..99999 go to the nearer bound, other texts stay.
        static const std::array<const char*, 12> texts{"0", "-5", "-20", "-", "", "2.5", "2,5", "+5", "00",
                                                       "99999", "12", "-0"};
        const QString typed = QString::fromLatin1(texts[static_cast<std::size_t>(input_.Below(12))]);
        QLineEdit* next = input_.Chance(50) ? form->EditO1 : form->EditO2;
        rules.description = QStringLiteral("type %1 into SpinEditM and leave it for %2").arg(Shown(typed), next->objectName());
        ClickInto(line, input_);
        std::vector<Keystroke> keys{{Qt::Key_End, {}, {}}, {Qt::Key_Home, Qt::ShiftModifier, {}},
                                    {Qt::Key_Backspace, {}, QStringLiteral("\b")}};
        for (QChar character : typed)
            keys.push_back(TypingKey(character));
        Send(spin, keys);
        const QString before = spin->text();
        ClickInto(next, input_);
        rules.verify = [=](const Outcome& outcome) -> QString {
            const QString expected = QString::fromStdString(MultiplierLeft(before.toStdString()));
            if (outcome.after.at(key) != expected)
                return QStringLiteral("SpinEditM reads %1 once left with %2, not %3")
                    .arg(Shown(outcome.after.at(key)), Shown(before), Shown(expected));
            return outcome.warnings.isEmpty() ? QString() : QStringLiteral("warnings ") + ShownList(outcome.warnings);
        };
    }
    return rules;
}

Storm::Rules Storm::parlayAction()
{
    TFormParlCalc* form = windows_.parl;
    const auto leg = [&] { return form->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(1 + input_.Below(kParlayLegs))); };
    const int kind = input_.Below(100);
    if (kind < 30)
        return typeInto(form, leg(), input_.Keystrokes(), kOddsKeys);
    if (kind < 38)
        return typeInto(form, form->EditS, input_.DigitKeystrokes(), kDigitKeys);
    if (kind < 42)
        return typeInto(form, form->EditWP, input_.Keystrokes(), {});
    if (kind < 52) {
        QLineEdit* field = leg();
        return pasteInto(form, field, field->objectName());
    }
    if (kind < 57)
        return pasteInto(form, form->EditS, form->EditS->objectName());
    if (kind < 59)
        return pasteInto(form, form->EditWP, form->EditWP->objectName());
    if (kind < 95)
        return calculateWinPay();
    return clearParlay();
}

Storm::Rules Storm::calculateWinPay()
{
    TFormParlCalc* form = windows_.parl;
    QStringList legs;
    for (int i = 1; i <= kParlayLegs; ++i)
        legs << QStringLiteral("Edit%1").arg(i);
    const QString winPayKey = TextKey(form, QStringLiteral("EditWP"));
    const char separator = separator_;
    Rules rules = pressButton(form, form->BitBtnCWP);
    rules.results = {QStringLiteral("EditWP")};
    rules.mayChange = [=](const QString& key) {
        return key == winPayKey || (KeyProperty(key) == QLatin1String("text") && legs.contains(KeyField(key)));
    };
    rules.verify = [=](const Outcome& outcome) -> QString {
        return CheckEntries(outcome, form, legs, ReadEntries(outcome.before, form, legs, separator));
    };
    return rules;
}

Storm::Rules Storm::clearParlay()
{
    TFormParlCalc* form = windows_.parl;
    Rules rules = pressButton(form, form->ButtonClear);
    rules.mayChange = [form](const QString& key) {
        const QString field = KeyField(key);
        return KeyProperty(key) == QLatin1String("text") && form->findChild<QLineEdit*>(field);
    };
    rules.verify = [form](const Outcome& outcome) -> QString {
        if (!outcome.warnings.isEmpty())
            return QStringLiteral("warnings ") + ShownList(outcome.warnings);
        for (int i = 1; i <= kParlayLegs; ++i) {
            if (!outcome.after.at(TextKey(form, QStringLiteral("Edit%1").arg(i))).isEmpty())
                return QStringLiteral("Edit%1 keeps its text after Clear All").arg(i);
        }
        for (const char* field : {"EditS", "EditWP"}) {
            if (outcome.after.at(TextKey(form, QLatin1String(field))) != QLatin1String("0"))
                return QLatin1String(field) + QStringLiteral(" is not 0 after Clear All");
        }
        return {};
    };
    return rules;
}

Storm::Rules Storm::oddsCalcAction()
{
    TFormOddsCalc* form = windows_.oddsCalc;
    const std::array<QLineEdit*, 6> counts{form->EditHW, form->EditHD, form->EditHL,
                                           form->EditAW, form->EditAD, form->EditAL};
    QLineEdit* count = counts[static_cast<std::size_t>(input_.Below(6))];
    const int kind = input_.Below(100);
    if (kind < 40)
        return typeInto(form, count, input_.DigitKeystrokes(), kDigitKeys);
    if (kind < 55)
        return pasteInto(form, count, count->objectName());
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

Storm::Rules Storm::calculateOdds()
{
    TFormOddsCalc* form = windows_.oddsCalc;
    Rules rules = pressButton(form, form->BitBtnCalcOdds);
    const auto cellKey = [form](int col, int row) {
        return TextKey(form, QStringLiteral("StringGrid(%1,%2)").arg(col).arg(row));
    };
    QStringList resultCells;
    for (int col = 1; col <= 6; ++col) {
        for (int row = 1; row <= 4; ++row) {
            resultCells << cellKey(col, row);
            rules.results << QStringLiteral("StringGrid(%1,%2)").arg(col).arg(row);
        }
    }
    rules.mayChange = [resultCells](const QString& key) { return resultCells.contains(key); };
    rules.verify = [resultCells](const Outcome& outcome) -> QString {
        const bool warned = !outcome.warnings.isEmpty();
        if (outcome.warnings.size() > 1 || (warned && outcome.warnings.first() != kInvalidNumber))
            return QStringLiteral("warnings ") + ShownList(outcome.warnings);
        // Cells are filled column by column up to a failure; the rest are empty.
        qsizetype filled = 0;
        while (filled < resultCells.size() && !outcome.after.at(resultCells[filled]).isEmpty())
            ++filled;
        for (qsizetype i = filled; i < resultCells.size(); ++i) {
            if (!outcome.after.at(resultCells[i]).isEmpty())
                return resultCells[i] + QStringLiteral(" is filled after an empty cell");
        }
        if (!warned && filled != resultCells.size())
            return QStringLiteral("%1 result cells of 24 filled without a warning").arg(filled);
        if (warned && filled == resultCells.size())
            return QStringLiteral("every result cell filled, yet a warning");
        return {};
    };
    return rules;
}

} // namespace kestrane::storm

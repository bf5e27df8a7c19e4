/*
 * Performs one random user action per step on the real widgets and compares the windows before and
 * after it. Step takes a snapshot, act chooses and carries out the action and returns the Rules it
 * must obey, and check holds a second snapshot against them. The checks in the Rules are closures
 * that run after the action is over, so whatever they need from before it has to be captured
 * beforehand. The choices come from one seeded generator, so an added or reordered draw changes
 * the run that a seed gives. The warning hook shares pressed_ and warningProblem_ with Step, which
 * resets both before each action.
 */
#include "tests/storm/storm.h"

#include "calculators/arbcalc/arbcalc.h"
#include "calculators/arbcalc/multiplieredit.h"
#include "calculators/arbcalc/multiplier_core.h"
#include "shell/betcalc.h"
#include "calculators/common/calcsubwindow.h"
#include "tests/storm/stormsteps.h"
#include "tests/storm/windowchecks.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <exception>
#include <memory>

namespace kestrane::storm {
namespace {

constexpr std::size_t kRecentActions = 8;
constexpr int kFrameCommandPercent = 6;

// What the application error box may say after a calculation without a trap
// of its own: the failed arithmetic, with the box's full stop.
const QStringList kFloatErrorTexts{QStringLiteral("Floating point division by zero."),
                                   QStringLiteral("Invalid floating point operation."),
                                   QStringLiteral("Floating point overflow.")};

} // namespace

Storm::Storm(TFormBetCalc& frame, std::uint32_t seed, char separator)
    : windows_(FindWindows(frame)), input_(seed), separator_(separator), seed_(seed)
{
    // The hook captures this, so the Storm has to stay where it was built for as long as the seam
    // can call it.
    seam_.whileWarningShown = [this](const QString& message) {
        // A problem found inside the hook cannot be returned to Step, so it is stored for check.
        // The first one stays when the same press raises more warnings.
        if (warningProblem_.isEmpty())
            warningProblem_ = checkWhileWarningShown(message);
    };
}

// While a warning is open the field it names still holds its text, and no
// win pay stands beside a leg's warning.
QString Storm::checkWhileWarningShown(const QString& message) const
{
    // pressButton is what sets pressed_, so a warning during typing, pasting or a frame command
    // ends up here.
    if (!pressed_)
        return QStringLiteral("the warning %1 came without a button press").arg(Shown(message));
    // The entry is whatever precedes the phrase: for "abc is an invalid value\r" end is 3 and
    // entry is "abc". With end at 0 the entry is empty and some field must be empty. Messages
    // without the phrase skip this test.
    const qsizetype end = message.indexOf(QLatin1String(" is an invalid value\r"));
    if (end >= 0) {
        const QString entry = message.left(end);
        const QList<QLineEdit*> fields = pressed_->findChildren<QLineEdit*>();
        if (std::none_of(fields.begin(), fields.end(), [&](const QLineEdit* field) { return field->text() == entry; }))
            return QStringLiteral("the warning %1 names no field's text while it is open").arg(Shown(message));
    }
    // Index 4 is the window that act hands to parlayAction.
    if (pressed_ == windows_.forms[4]) {
        const QString winPay = pressed_->findChild<QLineEdit*>(QStringLiteral("EditWP"))->text();
        if (!winPay.isEmpty())
            return QStringLiteral("EditWP shows %1 while a warning is open").arg(Shown(winPay));
    }
    return {};
}

QString Storm::Step()
{
    const std::vector<QWidget*> forms = windows_.formList();
    const Snapshot before = TakeSnapshot(forms);
    // Focus and minimised states are read before act, because the action itself may change them.
    const bool multiplierFocused = windows_.arb->SpinEditM->hasFocus();
    std::array<bool, kWindows> minimised{};
    for (int i = 0; i < kWindows; ++i)
        minimised[i] = windows_.children[i]->isMinimized();
    // The seam's lists run on from step to step, so their sizes mark where this action's messages
    // begin: with 3 warnings before and 5 after, mid(3) gives the two new ones.
    const qsizetype warningsBefore = seam_.warnings.size();
    const qsizetype errorsBefore = seam_.errors.size();
    warningProblem_.clear();
    pressed_ = nullptr;

    Rules rules;
    try {
        rules = act();
        // Queued events are handled inside the try and before the second snapshot, so their
        // effects and exceptions count for the action that caused them.
        QCoreApplication::processEvents();
    } catch (const std::exception& e) {
        // The description is recorded further down, so after an exception the list of last actions
        // ends with the action before this one.
        return Report(QStringLiteral("an exception escaped: ") + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return Report(QStringLiteral("an exception escaped"));
    }

    const Snapshot after = TakeSnapshot(forms);
    // Outcome refers to the two snapshots without copying them, so a verify function must not keep
    // it beyond the call.
    const Outcome outcome{before, after, seam_.warnings.mid(warningsBefore), seam_.errors.mid(errorsBefore)};
    ++actions_;
    bool windowStateChanged = false;
    for (int i = 0; i < kWindows; ++i)
        windowStateChanged = windowStateChanged || windows_.children[i]->isMinimized() != minimised[i];
    // Recorded before the checks, so that a failing action is the last one listed in its own
    // report.
    recent_.push_back(rules.description);
    if (recent_.size() > kRecentActions)
        recent_.pop_front();
    // Frame commands leave form null and are free to minimise or restore windows.
    if (rules.form && windowStateChanged)
        return Report(QStringLiteral("a window was minimised or restored by an action inside a window"));
    return Report(check(rules, outcome, multiplierFocused));
}

QString Storm::check(const Rules& rules, const Outcome& outcome, bool multiplierFocused) const
{
    // One change is accepted outside the action's own rules: the multiplier being corrected as it
    // loses the focus. That holds for frame commands and actions in other windows too, but only if
    // the new text is exactly what MultiplierLeft gives for the old one.
    const QString multiplierKey = TextKey(windows_.arb, windows_.arb->SpinEditM->objectName());
    for (const Change& change : Changes(outcome.before, outcome.after)) {
        // With a null form no key counts as the action's own, so a frame command that changes a
        // field falls through to the report below.
        const bool ownForm = rules.form && KeyForm(change.key) == rules.form->objectName();
        if (ownForm && rules.mayChange && rules.mayChange(change.key))
            continue;
        // Leaving the multiplier holds it to its bounds, whatever the focus went to.
        if (change.key == multiplierKey && multiplierFocused && !windows_.arb->SpinEditM->hasFocus()
            && change.after.toStdString() == MultiplierLeft(change.before.toStdString()))
            continue;
        // All four texts go in with a single arg call, so a percent marker inside a field's text
        // is not taken for a place to fill.
        return QStringLiteral("%1 changed from %2 to %3 (%4)")
            .arg(change.key, Shown(change.before), Shown(change.after),
                 ownForm ? QStringLiteral("not a field this action may change")
                         : QStringLiteral("not in the window acted on"));
    }
    // This comes before verify, which sees only the state after the warning has closed.
    if (!warningProblem_.isEmpty())
        return warningProblem_;
    for (const QString& error : outcome.errors) {
        if (!rules.mayShowError || !kFloatErrorTexts.contains(error))
            return QStringLiteral("the application error box showed ") + Shown(error);
    }
    // A verify function replaces the default ban on warnings, so it has to look at
    // outcome.warnings itself.
    if (QString problem = rules.verify ? rules.verify(outcome) : NoWarnings(outcome.warnings); !problem.isEmpty())
        return problem;
    if (!windows_.frame->isVisible())
        return QStringLiteral("the main window closed");
    return CheckWindows(windows_, outcome.after, separator_);
}

QString Storm::Report(const QString& problem) const
{
    // Empty in, empty out, so Step can wrap the result of check without testing it first.
    if (problem.isEmpty())
        return {};
    // The problem is filled in last because it can quote field texts, and a marker such as %3 in
    // them would be replaced by a later arg call.
    QString text = QStringLiteral("seed %1, action %2: %3\nlast actions:").arg(seed_).arg(actions_).arg(problem);
    for (const QString& action : recent_)
        text += QStringLiteral("\n  ") + action;
    return text;
}

Storm::Rules Storm::act()
{
    // Besides the frame commands, drawing a minimised window below also leads to a restore, so
    // windows keep coming back into play.
    if (input_.Chance(kFrameCommandPercent))
        return frameCommand();
    const int window = input_.Below(kWindows);
    // A minimised window takes no input until it is brought back.
    if (windows_.children[window]->isMinimized())
        return restore(window);
    switch (window) {
    case 0: return arbitrageAction();
    case 1: return oddsCalcAction();
    case 2: return oddsLabelsAction(windows_.forms[2], false);
    case 3: return oddsLabelsAction(windows_.forms[3], true);
    case 4: return parlayAction();
    default: return probabilityAction();
    }
}

Storm::Rules Storm::frameCommand()
{
    Rules rules;
    // The draw falls into bands: 0 to 34 close or minimise one window, 35 to 44 minimise all, 45
    // to 74 restore, 75 to 79 resize, 80 to 86 paint, 87 to 94 cascade and 95 to 99 arrange.
    const int kind = input_.Below(100);
    if (kind < 35) {
        CalcSubWindow* child = windows_.children[input_.Below(kWindows)];
        // Closing a calculator window only minimises it.
        const int how = input_.Below(100);
        if (how < 40) {
            rules.description = QStringLiteral("close ") + child->windowTitle();
            // The child may be minimised already; closing it must then leave it so.
            child->close();
        } else if (how < 60 && !child->isMinimized()) {
            // Ctrl+F4 closes the active window, wherever its focus is.
            rules.description = QStringLiteral("Ctrl+F4 in ") + child->windowTitle();
            windows_.frame->MdiArea->setActiveSubWindow(child);
            // The key goes to the widget that has the focus after activation, as a real key press
            // would, and to the window itself if there is none.
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : child, Qt::Key_F4, Qt::ControlModifier);
        } else {
            rules.description = QStringLiteral("minimise ") + child->windowTitle();
            child->showMinimized();
        }
        rules.verify = [child](const Outcome& outcome) -> QString {
            if (!child->isMinimized())
                return child->windowTitle() + QStringLiteral(" is not minimised");
            return NoWarnings(outcome.warnings);
        };
        return rules;
    }
    if (kind < 45) {
        rules.description = QStringLiteral("Window > Minimize All");
        windows_.frame->MenuMinimize->trigger();
        rules.verify = [this](const Outcome& outcome) -> QString {
            for (const CalcSubWindow* child : windows_.children) {
                if (!child->isMinimized())
                    return child->windowTitle() + QStringLiteral(" is not minimised");
            }
            return NoWarnings(outcome.warnings);
        };
        return rules;
    }
    if (kind < 75)
        return restore(input_.Below(kWindows));
    if (kind < 80) {
        // The frame's sizeable border; icons keep to the bottom of the client area.
        const QSize size(400 + input_.Below(500), 350 + input_.Below(350));
        rules.description = QStringLiteral("resize the frame to %1 x %2").arg(size.width()).arg(size.height());
        windows_.frame->resize(size);
        return rules;
    }
    if (kind < 87) {
        // Every window painted at once, the grid's own cell painting included.
        rules.description = QStringLiteral("paint the frame");
        // The image is thrown away; rendering it is what runs the paint code.
        windows_.frame->grab();
        return rules;
    }
    QAction* command = kind < 95 ? windows_.frame->MenuCascade : windows_.frame->MenuArrangeAll;
    rules.description = QStringLiteral("Window > ") + command->text().remove(u'&');
    command->trigger();
    return rules;
}

Storm::Rules Storm::restore(int window)
{
    Rules rules;
    // Commands and children share one index, so entry n of restoreCommands must bring back entry n
    // of children. The window may be open already, and then it has to stay open.
    QAction* command = windows_.restoreCommands[window];
    CalcSubWindow* child = windows_.children[window];
    rules.description = QStringLiteral("Window > ") + command->text().remove(u'&');
    command->trigger();
    rules.verify = [child](const Outcome& outcome) -> QString {
        if (child->isMinimized())
            return child->windowTitle() + QStringLiteral(" stayed minimised");
        return NoWarnings(outcome.warnings);
    };
    return rules;
}

Storm::Rules Storm::typeInto(QWidget* form, QLineEdit* field, std::vector<Keystroke> keys, const QString& keyRule)
{
    Rules rules;
    rules.form = form;
    rules.description = QStringLiteral("type %1 into %2").arg(Describe(keys), FieldName(field));
    const QString key = TextKey(form, FieldName(field));
    const bool editable = field->isEnabled() && !field->isReadOnly();
    // For a disabled or read-only field this refuses every key, so the typing must leave all texts
    // alone.
    rules.mayChange = [key, editable](const QString& changed) { return editable && changed == key; };
    rules.verify = [key, keyRule](const Outcome& outcome) -> QString {
        // Typing takes away what the field's keystroke rule refuses but never adds to it.
        const QString& after = outcome.after.at(key);
        // Pasting can put refused characters into a field, so the text is compared with what stood
        // there before instead of being required to hold none.
        if (!keyRule.isEmpty() && Refused(after, keyRule) > Refused(outcome.before.at(key), keyRule))
            return QStringLiteral("typing let a refused character into %1: %2").arg(key, Shown(after));
        return NoWarnings(outcome.warnings);
    };
    ClickInto(field, input_);
    Send(KeyTarget(field), keys);
    return rules;
}

Storm::Rules Storm::pasteInto(QWidget* form, QLineEdit* field)
{
    Rules rules;
    rules.form = form;
    const QString text = input_.PastedText();
    rules.description = QStringLiteral("paste %1 into %2").arg(Shown(text), FieldName(field));
    const QString key = TextKey(form, FieldName(field));
    const bool editable = field->isEnabled() && !field->isReadOnly();
    rules.mayChange = [key, editable](const QString& changed) { return editable && changed == key; };
    QApplication::clipboard()->setText(text);
    // A disabled field takes neither the focus nor its context menu, and the
    // odds and count fields refuse Ctrl+V.
    if (!field->isEnabled() || input_.Chance(20)) {
        rules.description += QStringLiteral(" with Ctrl+V");
        Send(KeyTarget(field), {{Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16")}});
        return rules;
    }
    ClickInto(field, input_);
    // Half the time the command meets a full selection, so a paste replaces the text instead of
    // going in at the caret.
    if (input_.Chance(50))
        field->selectAll();
    // The field's context menu, whose commands a read-only field offers
    // disabled, all but Copy and Select All. Now and then another command
    // than Paste: Undo and Cut, too, pass no keystroke rule.
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    QString command = QStringLiteral("edit-paste");
    if (input_.Chance(30)) {
        static const std::array<const char*, 6> others{"edit-undo", "edit-redo", "edit-cut", "edit-copy",
                                                       "edit-delete", "select-all"};
        command = QLatin1String(others[static_cast<std::size_t>(input_.Below(6))]);
        rules.description = QStringLiteral("%1 from the context menu of %2").arg(command, FieldName(field));
    }
    // A command that is missing or disabled is passed over, and the step still counts with nothing
    // done.
    if (auto* action = menu->findChild<QAction*>(command); action && action->isEnabled())
        action->trigger();
    return rules;
}

Storm::Rules Storm::pressButton(QWidget* form, QPushButton* button)
{
    Rules rules;
    rules.form = form;
    // Set before the press, because warnings appear while the click is still being handled and the
    // hook needs the form by then. On return the press is over, so callers must read any earlier
    // state before calling; the rules they add afterwards are still in time for check.
    pressed_ = form;
    if (input_.Chance(80)) {
        rules.description = QStringLiteral("click ") + button->text();
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        rules.description = QStringLiteral("Space on ") + button->text();
        // Space reaches the button only once it has the focus, and taking the focus makes the
        // field that had it run its leaving code.
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    }
    return rules;
}

} // namespace kestrane::storm

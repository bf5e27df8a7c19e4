#pragma once
// A storm of random user actions on the six calculator windows of one frame:
// typed keys, pasted texts, outcome choices, multiplier edits, button presses,
// minimising and restoring. After each action it checks that only the window
// acted on changed, and in it only the fields that action may change, that no
// error box appeared where none may, and that every window still holds up.

#include "tests/storm/fieldsnapshot.h"
#include "tests/support/recordingseam.h"
#include "tests/storm/storminput.h"
#include "tests/storm/stormwindows.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>

class QLineEdit;
class QPushButton;

namespace kestrane {
class OutcomeColumnsForm;
}

namespace kestrane::storm {

class Storm {
public:
    // The frame must be shown and active; the storm records messages through
    // its own seam while it lives.
    Storm(TFormBetCalc& frame, std::uint32_t seed, char separator);

    // Runs one random action and checks every window afterwards. Gives what
    // went wrong, with the actions that led there, or an empty text.
    QString Step();

    // The problem with the seed, the number of actions run and the last
    // actions before it; an empty text for no problem.
    QString Report(const QString& problem) const;

    // What one action did, seen from the windows.
    struct Outcome {
        const Snapshot& before;
        const Snapshot& after;
        QStringList warnings;
        QStringList errors;
    };

    // What one action may do: which fields of its form may change, and what
    // else must hold once it is done.
    struct Rules {
        QString description;
        QWidget* form = nullptr; // nullptr: a command of the frame, which changes no field
        std::function<bool(const QString& key)> mayChange;
        // Gives what is wrong; without it the action may show no message.
        std::function<QString(const Outcome&)> verify;
        bool mayShowError = false;
        // The fields a calculation writes its results into.
        QStringList results;
    };

private:
    // storm.cpp: the choice of action, the frame's commands, typing and pasting.
    Rules act();
    Rules frameCommand();
    Rules restore(int window);
    Rules typeInto(QWidget* form, QLineEdit* field, std::vector<Keystroke> keys, const QString& keyRule);
    Rules pasteInto(QWidget* form, QLineEdit* field);
    Rules pressButton(QWidget* form, QPushButton* button);
    QString check(const Rules& rules, const Outcome& outcome, bool multiplierFocused) const;
    QString checkWhileWarningShown(const QString& message) const;

    // stormforms.cpp: what a user does in each calculator window.
    Rules oddsLabelsAction(QWidget* form, bool inverter);
    Rules arbitrageAction();
    Rules probabilityAction();
    Rules parlayAction();
    Rules oddsCalcAction();
    Rules multiplierAction();
    Rules chooseOutcomes(OutcomeColumnsForm* form);
    Rules enterPrices(OutcomeColumnsForm* form);

    // stormcalculations.cpp: the buttons that run a computation, each checked
    // against what the computation gives for the fields as they stood.
    Rules convertOdds(QWidget* form, bool inverter);
    Rules calculateOutcomes(OutcomeColumnsForm* form);
    Rules calculateWinPay();
    Rules clearParlay();
    Rules calculateOdds();

    StormWindows windows_;
    StormInput input_;
    char separator_;
    std::uint32_t seed_;
    testing::RecordingSeam seam_;
    int actions_ = 0; // run so far, for the report
    std::deque<QString> recent_;
    QWidget* pressed_ = nullptr; // the form whose button the current action pressed
    QString warningProblem_;     // the first thing wrong while a warning was open

};

} // namespace kestrane::storm

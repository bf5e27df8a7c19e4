#pragma once
// The random input of the storm: bursts of key presses and clipboard texts,
// drawn from one seeded engine so that a seed replays the same storm.

#include <Qt>
#include <QString>

#include <cstdint>
#include <random>
#include <vector>

namespace kestrane::storm {

// One key press as the keyboard would send it.
struct Keystroke {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text; // what the key types; empty for keys that type nothing
};

class StormInput {
public:
    explicit StormInput(std::uint32_t seed);

    // 0 .. n - 1.
    int Below(int n);
    bool Chance(int percent);

    // A burst of keys in a field: either a price retyped over the old text or
    // a random run of letters, digits, signs, control keys and non-ASCII
    // characters.
    std::vector<Keystroke> Keystrokes();
    // Digits mostly, as someone would type counts or a multiplier.
    std::vector<Keystroke> DigitKeystrokes();
    // A price as a user types one, in any notation, mostly one that reads.
    QString Price();
    // A price at the edge of the double range, which only pasting brings in.
    QString ExtremePrice();
    // A text put on the clipboard: empty, 1000 characters, non-ASCII,
    // exponents, signs, huge numbers, fractions by zero, a lone decimal mark...
    QString PastedText();

private:
    QString plausiblePrice();
    QString randomNumber();
    Keystroke randomKey();

    std::mt19937 engine_;
};

// The key that types one character, as a US keyboard sends it.
//   TypingKey(u'a') -> {Key_A, no modifiers, "a"}   TypingKey(u'A') -> {Key_A, Shift, "A"}
//   TypingKey(u'é') -> {Key_Eacute, no modifiers, "é"}
Keystroke TypingKey(QChar character);

// A short readable form of a burst, for failure reports.
//   Describe({TypingKey('1'), {Key_Backspace, {}, "\b"}}) -> "1<Backspace>"
QString Describe(const std::vector<Keystroke>& keys);

} // namespace kestrane::storm

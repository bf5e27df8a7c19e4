#pragma once
// Applies a keystroke rule to an input field: each typed character passes the
// rule before the field sees it, and so does each character that an input
// method (a dead key, compose) commits. Keys that type nothing (arrows, Delete,
// Home, End, Tab) are left alone, and pasting from the context menu still works.

#include <functional>

class QAbstractButton;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QString;
class QWidget;

namespace kestrane {

using KeyRule = char32_t (*)(char32_t key);

// The character code a key press types, or 0 when it types none. Ctrl with a
// letter types the control character (Ctrl+V gives 22).
char32_t TypedCharacter(const QKeyEvent& event);

// Installs the rule on the field; the filter lives as the field's child.
void FilterKeystrokes(QWidget* field, KeyRule rule);

// The rule of a Tools window's field, which works as fields elsewhere do: a
// printable key the rule refuses is dropped with the warning beep, leaving
// the text and its selection as they were; the clipboard's keys (Ctrl+C,
// Ctrl+V, Ctrl+X, Ctrl+A, Ctrl+Z) and Enter reach the field; and text pasted
// by key or by the context menu, or set by the program, keeps only the
// characters the rule takes, with the beep when it lost any.
//   typing "7a.8" with the odds rule -> "7.8", one beep
//   pasting "abc5.5" -> "5.5", one beep      pasting "4/6" -> "4/6", no beep
void CheckTyping(QLineEdit* field, KeyRule rule);

// Enter or Return pressed in `part`, in any of its fields, lists, check boxes
// or buttons (none of which takes the key), clicks `button`, the part's main
// button, as a dialog's default button is clicked.
//   Enter in "Open stake" -> Calculate Hedge clicked
void PressOnEnter(QWidget* part, QAbstractButton* button);

// `text` without the characters that `rule` refuses.
//   KeptByRule("abc5.5", OddsKeyFilter) -> "5.5"   KeptByRule("1 000", DigitKeyFilter) -> "1000"
QString KeptByRule(const QString& text, KeyRule rule);

// Drops from the text an input method commits every character that `passes`
// refuses; gives whether any was dropped. The text being composed is left alone.
//   commit "1é2" with the odds rule -> commit "12", true
//   commit "4/6" with the odds rule -> unchanged, false
bool FilterCommitString(QInputMethodEvent& event, const std::function<bool(char32_t)>& passes);

} // namespace kestrane

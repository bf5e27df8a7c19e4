#pragma once
// Applies a keystroke rule to an input field: each typed character passes the
// rule before the field sees it, and so does each character that an input
// method (a dead key, compose) commits. Keys that type nothing (arrows, Delete,
// Home, End, Tab) are left alone, and pasting from the context menu still works.

#include <functional>

class QWidget;
class QKeyEvent;
class QInputMethodEvent;

namespace kestrane {

using KeyRule = char32_t (*)(char32_t key);

// The character code a key press types, or 0 when it types none. Ctrl with a
// letter types the control character (Ctrl+V gives 22).
char32_t TypedCharacter(const QKeyEvent& event);

// Installs the rule on the field; the filter lives as the field's child.
void FilterKeystrokes(QWidget* field, KeyRule rule);

// Drops from the text an input method commits every character that `passes`
// refuses; gives whether any was dropped. The text being composed is left alone.
//   commit "1é2" with the odds rule -> commit "12", true
//   commit "4/6" with the odds rule -> unchanged, false
bool FilterCommitString(QInputMethodEvent& event, const std::function<bool(char32_t)>& passes);

} // namespace kestrane

#pragma once
// Applies a keystroke rule to an input field: each typed character passes the
// rule before the field sees it. Keys that type nothing (arrows, Delete, Home,
// End, Tab) are left alone, and pasting from the context menu still works.

class QWidget;
class QKeyEvent;

namespace kestrane {

using KeyRule = char32_t (*)(char32_t key);

// The character code a key press types, or 0 when it types none. Ctrl with a
// letter types the control character (Ctrl+V gives 22).
char32_t TypedCharacter(const QKeyEvent& event);

// Installs the rule on the field; the filter lives as the field's child.
void FilterKeystrokes(QWidget* field, KeyRule rule);

} // namespace kestrane

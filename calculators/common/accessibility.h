#pragma once
// What a screen reader and UI automation are told about the calculator windows
// beyond what Qt's own accessibility interfaces say.

class QLabel;
class QString;
class QWidget;

namespace kestrane {

// A label that shows a result: its name is the caption a sighted user reads
// in it, its value (and its text, for a screen reader) what it shows now.
//   NameResultLabel(LabelEU, "EU Odds") with the text "EU Odds = 1.67"
//     -> name "EU Odds", value "EU Odds = 1.67"
void NameResultLabel(QLabel* label, const QString& name);

// A child window of fixed size: reported as movable but never as resizable.
void ReportFixedSize(QWidget* window);

} // namespace kestrane

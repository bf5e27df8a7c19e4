#pragma once
// What a screen reader and UI automation are told about the calculator windows
// beyond what Qt's own accessibility interfaces say.

class QLabel;
class QString;
class QWidget;

namespace kestrane {

// A label that shows a result, placed like MakeLabel places one. Its name is
// spokenName; its value, and its text for a screen reader, what it shows now.
//   MakeResultLabel(panel, "LabelEU", 10, 60, "EU Odds = ", "EU Odds"), later showing
//   "EU Odds = 1.67" -> name "EU Odds", value "EU Odds = 1.67"
QLabel* MakeResultLabel(QWidget* parent, const char* name, int x, int y, const QString& caption,
                        const QString& spokenName);

// Has Qt ask here for the interfaces of the result labels and of the
// calculators' child windows, which are reported movable but never resizable.
// Called before the first such widget is made; calling it again does nothing.
void InstallAccessibleInterfaces();

} // namespace kestrane

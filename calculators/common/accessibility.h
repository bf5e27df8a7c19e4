#pragma once
// What a screen reader and UI automation are told about the calculator windows
// beyond what Qt's own accessibility interfaces say.

class QComboBox;
class QFrame;
class QLabel;
class QRect;
class QString;
class QWidget;

namespace kestrane {

// A label that shows a result after its caption, placed like MakeLabel places
// one. Its name is spokenName with the value it shows (ShowResult announces
// each new one); its value, and its text for a screen reader, what it shows now.
// Tab reaches it, showing the style's focus frame, and the keyboard selects
// and copies its text.
//   MakeResultLabel(panel, "LabelEU", 10, 60, "EU Odds = ", "EU Odds") -> name "EU Odds";
//   later showing "EU Odds = 1.67" -> name "EU Odds = 1.67", value "EU Odds = 1.67"
QLabel* MakeResultLabel(QWidget* parent, const char* name, int x, int y, const QString& caption,
                        const QString& spokenName);

// Shows `text` on a label made by MakeResultLabel, tells a screen reader that
// its name, which carries the value, changed, and announces that name.
//   ShowResult(LabelEU, "EU Odds = 1.67") -> shown, and announced as "EU Odds = 1.67"
void ShowResult(QLabel* label, const QString& text);

// Has a screen reader read `text` out once control is back in the event loop,
// with every other text announced in the same window until then, wherever
// the focus is and without moving it: a notification of the window holding
// `from`, named by the texts joined with ", ", reports itself shown again.
// Orca speaks that; it passes over name changes of controls without the focus.
//   Announce(LabelEU, "EU Odds = 1.67"); Announce(LabelUK, "UK Odds = 2/3")
//     -> Orca: "notification EU Odds = 1.67, UK Odds = 2/3"
void Announce(QWidget* from, const QString& text);

// A plain frame that a screen reader reports as a grouping of the controls in it.
QFrame* MakeGroupingFrame(QWidget* parent);

// A label that a screen reader reports as a link named by its caption. It
// takes the focus by Tab or click and shows it; its Press action sends it
// the Space key, so whoever acts on its clicks and on Enter and Space on it
// serves the screen reader too.
QLabel* MakeLinkLabel(QWidget* parent, const char* name, int x, int y, const QString& caption);

// A list box that a screen reader speaks by `spokenName`, the caption beside
// it, with the item chosen as its value (Qt's own interface on Linux speaks
// the item as its name, leaving the caption to a label relation that a
// screen reader may not follow). `caption`, when given, is the label that
// shows the caption; the list box becomes its buddy.
//   MakeCaptionedComboBox(panel, "ComboKind", {..}, LabelKind, "Bet kind")
//     -> name "Bet kind", value "Qualifying bet", labelled by LabelKind
QComboBox* MakeCaptionedComboBox(QWidget* parent, const char* name, const QRect& geometry, QLabel* caption,
                                 const QString& spokenName);

// Has Qt ask here for the interfaces of the labels and frames above and of
// the calculators' child windows, which are reported movable, resizable
// where they resize (the Bet Ledger), and collapsed while minimised.
// Called before the first such widget is made; calling it again does nothing.
void InstallAccessibleInterfaces();

} // namespace kestrane

#pragma once
// Builders for the controls of the calculator windows, placed at the fixed
// positions of their layouts. Each control gets its name as object name, so
// results can be written by field name and tests can find them.

#include <QRect>
#include <QString>

class QAbstractButton;
class QColor;
class QFont;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kestrane {

// Raised: one raised bevel. InnerRaised: the style's raised panel.
// RaisedInLoweredOut: a lowered outer bevel around a raised inner one, the
// two one pixel each, like an etched groove.
enum class Bevel { Raised, InnerRaised, RaisedInLoweredOut, Flat };

QFrame* MakePanel(QWidget* parent, const char* name, const QRect& geometry, Bevel bevel);
// A flat panel whose caption is centred: the column headings.
QLabel* MakeHeading(QWidget* parent, const char* name, const QRect& geometry, const QString& caption);
QLabel* MakeLabel(QWidget* parent, const char* name, int x, int y, const QString& caption);
QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry, const QString& text = {});
// Gives a field's text at least the room the classic styles give it, all of
// the field but two pixels of frame on each side, under every style. Styles
// made for roomier layouts (Adwaita) pad the text by several pixels more,
// which in these fixed layouts cuts off digits. Measured for the style in use.
void GiveTextTheClassicRoom(QLineEdit* edit);
// Widens a radio button or check box by the least that shows all of its
// caption beside the style's indicator; where the caption fits, it keeps its size.
void FitCaption(QAbstractButton* button);
// A read-only result field on its colour.
QLineEdit* MakeResultEdit(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour);
QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& geometry, const QString& caption);

// The program's 11-pixel font; where "MS Sans Serif" is missing, a face of
// about the same letter widths stands in, so the fixed layouts keep their texts.
QFont ProgramFont();

// Fixed client size, caption and the program's font for a calculator form,
// and its pictogram as window icon where the program has one drawn for the
// form's name (data/icons/calculators/<name>.svg).
void SetUpForm(QWidget* form, const char* name, const QString& caption, int width, int height);

} // namespace kestrane

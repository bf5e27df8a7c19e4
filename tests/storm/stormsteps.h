#pragma once
// Small pieces the storm's actions and their checks share: how a user's key
// presses and clicks reach a field, and how texts appear in a report.

#include "tests/storm/fieldsnapshot.h"
#include "tests/storm/storminput.h"

#include <QString>
#include <QStringList>

#include <QStyle>

#include <initializer_list>
#include <vector>

class QAbstractSpinBox;
class QLineEdit;
class QWidget;

namespace kestrane {
class OutcomeColumnsForm;
}

namespace kestrane::storm {

// Each key pressed and released on the widget, in order.
void Send(QWidget* target, const std::vector<Keystroke>& keys);

// Puts the focus and the cursor into a field as a click into its text does; a
// disabled field takes neither.
void ClickInto(QWidget* field, StormInput& input);

// Where an arrow button of a spin edit lies, for a click on it.
QRect ArrowRect(QAbstractSpinBox* spin, QStyle::SubControl arrow);

// The name a field goes by: its own, or its spin edit's for a spin edit's line edit.
//   FieldName(arbForm->EditO1) -> "EditO1"   FieldName(the multiplier's line edit) -> "SpinEditM"
QString FieldName(const QLineEdit* field);
// Where the keys typed into a field arrive: the spin edit around it, or the field.
QWidget* KeyTarget(QLineEdit* field);

//   TextKey(arbForm, "EditO1") -> "FormArbCalc/EditO1.text"
QString TextKey(const QWidget* form, const QString& field);

// The object names of the fields, in order.
QStringList Names(std::initializer_list<const QWidget*> fields);

// The outcome count that the form's checked radio button gives: 2, 3 or 4.
int CheckedOutcomes(const OutcomeColumnsForm* form);

// A text for a report: quoted, control characters made visible, long texts cut.
//   Shown("1\r2") -> "\"1\\r2\""
QString Shown(const QString& text);
//   ShownList({"a", "b"}) -> "[\"a\", \"b\"]"
QString ShownList(const QStringList& texts);

// What is wrong when an action showed warnings, or an empty text when it showed none.
QString NoWarnings(const QStringList& warnings);

// The number of characters of the text that are not among `allowed`.
//   Refused("1a/b", "0123456789/") -> 2
int Refused(const QString& text, const QString& allowed);

} // namespace kestrane::storm

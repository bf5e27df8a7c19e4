#pragma once
// Reading and typing the named fields of a calculator window.

#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace kestrane::testing {

// The line edit named `name` inside `form`; fails the test run when there is none.
// Field(form, "EditO1") -> the first odds field
QLineEdit* Field(const QWidget& form, const QString& name);

// The texts of the named fields, in the order given.
// Texts(form, {"EditO1", "EditO2"}) -> {"1.5", "4/6"}
QStringList Texts(const QWidget& form, const QStringList& names);

// Sets each named field to the text at the same place; fields past the end of
// `texts` are emptied.
// SetTexts(form, {"EditO1", "EditO2"}, {"1.5"}) -> EditO1 "1.5", EditO2 ""
void SetTexts(const QWidget& form, const QStringList& names, const QStringList& texts);

// Shows the window and gives it the input focus, so that focus moves as a
// user's would; false when it never became active.
bool ShowActive(QWidget& window);

} // namespace kestrane::testing

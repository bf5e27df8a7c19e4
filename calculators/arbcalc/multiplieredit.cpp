#include "calculators/arbcalc/multiplieredit.h"

#include "calculators/arbcalc/multiplier_core.h"
#include "calculators/common/keystrokes.h"
#include "calculators/common/systemseparator.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace kestrane {

MultiplierEdit::MultiplierEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    lineEdit()->setMaxLength(kMultiplierMaxLength);
    // The base class then leaves the text alone while it is typed.
    setKeyboardTracking(false);
    setText(QString::number(kMultiplierInitial));
}

void MultiplierEdit::setText(const QString& text)
{
    lineEdit()->setText(text);
}

int MultiplierEdit::value() const
{
    return MultiplierValue(text().toStdString());
}

void MultiplierEdit::stepBy(int steps)
{
    setText(QString::fromStdString(MultiplierStepped(text().toStdString(), steps)));
}

QAbstractSpinBox::StepEnabled MultiplierEdit::stepEnabled() const
{
    const int current = value();
    StepEnabled enabled = StepNone;
    if (current < kMultiplierMax)
        enabled |= StepUpEnabled;
    if (current > kMultiplierMin)
        enabled |= StepDownEnabled;
    return enabled;
}

void MultiplierEdit::keyPressEvent(QKeyEvent* event)
{
    const char32_t typed = TypedCharacter(*event);
    if (typed != 0 && MultiplierKeyFilter(typed, DecimalSeparator()) == 0) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void MultiplierEdit::focusOutEvent(QFocusEvent* event)
{
    const QString left = QString::fromStdString(MultiplierLeft(text().toStdString()));
    if (left != text())
        setText(left);
    QAbstractSpinBox::focusOutEvent(event);
}

} // namespace kestrane

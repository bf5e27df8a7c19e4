#include "calculators/arbcalc/multiplieredit.h"

#include "calculators/arbcalc/multiplier_core.h"
#include "calculators/common/formparts.h"
#include "calculators/common/keystrokes.h"
#include "calculators/common/systemseparator.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace kestrane {

MultiplierEdit::MultiplierEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    lineEdit()->setMaxLength(kMultiplierMaxLength);
    // Five digits fill the field beside the arrows.
    GiveTextTheClassicRoom(lineEdit());
    // The base class then leaves the text alone while it is typed.
    setKeyboardTracking(false);
    // A wheel turned over the field does not take the focus.
    setFocusPolicy(Qt::StrongFocus);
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

int MultiplierEdit::minimum()
{
    return kMultiplierMin;
}

int MultiplierEdit::maximum()
{
    return kMultiplierMax;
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
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->accept();
        return;
    }
    const char32_t typed = TypedCharacter(*event);
    if (typed != 0 && MultiplierKeyFilter(typed, DecimalSeparator()) == 0) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

bool MultiplierEdit::event(QEvent* event)
{
    // Text an input method commits passes the same rule as typed keys.
    if (event->type() == QEvent::InputMethod
        && FilterCommitString(*static_cast<QInputMethodEvent*>(event), [](char32_t typed) {
               return MultiplierKeyFilter(typed, DecimalSeparator()) != 0;
           }))
        QApplication::beep();
    return QAbstractSpinBox::event(event);
}

void MultiplierEdit::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore(); // the window under it may scroll instead
        return;
    }
    QAbstractSpinBox::wheelEvent(event);
}

void MultiplierEdit::focusOutEvent(QFocusEvent* event)
{
    const QString left = QString::fromStdString(MultiplierLeft(text().toStdString()));
    if (left != text())
        setText(left);
    QAbstractSpinBox::focusOutEvent(event);
}

} // namespace kestrane

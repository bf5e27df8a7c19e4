/*
 * Delivers key presses and clicks to widgets through QTest and puts texts into the form that
 * failure reports use. A line edit inside a spin edit counts as the spin edit: FieldName gives the
 * outer object name, and KeyTarget the outer widget that receives the keys.
 */
#include "tests/storm/stormsteps.h"

#include "calculators/common/outcomecolumns.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionSpinBox>
#include <QTest>

#include <algorithm>

namespace kestrane::storm {

void Send(QWidget* target, const std::vector<Keystroke>& keys)
{
    for (const Keystroke& key : keys)
        QTest::sendKeyEvent(QTest::Click, target, key.key, key.text, key.modifiers);
}

void ClickInto(QWidget* field, StormInput& input)
{
    if (!field->isEnabled())
        return;
    // The offset runs from 2 to width - 3, so a field 50 wide is clicked at 2 to 47. The max keeps
    // Below's argument at 1 or more for very narrow fields.
    const QPoint at(2 + input.Below(std::max(1, field->width() - 4)), field->height() / 2);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, at);
}

QRect ArrowRect(QAbstractSpinBox* spin, QStyle::SubControl arrow)
{
    QStyleOptionSpinBox option;
    // The style works out the arrows from this option, so its buttons and frame must match the
    // real spin edit or the click could miss.
    option.initFrom(spin);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = spin->buttonSymbols();
    option.frame = spin->hasFrame();
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, spin);
}

QString FieldName(const QLineEdit* field)
{
    const auto* spin = qobject_cast<const QAbstractSpinBox*>(field->parentWidget());
    return spin ? spin->objectName() : field->objectName();
}

QWidget* KeyTarget(QLineEdit* field)
{
    auto* spin = qobject_cast<QAbstractSpinBox*>(field->parentWidget());
    return spin ? static_cast<QWidget*>(spin) : field;
}

QString TextKey(const QWidget* form, const QString& field)
{
    return Key(form, field, "text");
}

QStringList Names(std::initializer_list<const QWidget*> fields)
{
    QStringList names;
    for (const QWidget* field : fields)
        names << field->objectName();
    return names;
}

int CheckedOutcomes(const OutcomeColumnsForm* form)
{
    if (form->RadioButton2O->isChecked())
        return 2;
    // Gives 3 when no button is checked too, so the number of checked buttons has to be tested
    // separately.
    return form->RadioButton4O->isChecked() ? 4 : 3;
}

QString Shown(const QString& text)
{
    constexpr qsizetype kLongest = 40;
    // Cut before escaping, so the limit counts characters of the original; a text of 1000 digits
    // shows 40 of them and the count.
    QString shown = text.left(kLongest);
    shown.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n")).replace(u'\t', QStringLiteral("\\t"));
    shown = u'"' + shown + u'"';
    if (text.size() > kLongest)
        shown += QStringLiteral("... (%1 characters)").arg(text.size());
    return shown;
}

QString ShownList(const QStringList& texts)
{
    QStringList shown;
    for (const QString& text : texts)
        shown << Shown(text);
    return u'[' + shown.join(QStringLiteral(", ")) + u']';
}

QString NoWarnings(const QStringList& warnings)
{
    return warnings.isEmpty() ? QString() : QStringLiteral("warnings ") + ShownList(warnings);
}

int Refused(const QString& text, const QString& allowed)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), [&](QChar c) { return !allowed.contains(c); }));
}

} // namespace kestrane::storm

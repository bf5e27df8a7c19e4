#include "calculators/common/fieldwrites.h"

#include "calculators/common/accessibility.h"
#include "calculators/common/colours.h"
#include "calculators/common/messages.h"

#include <QLineEdit>
#include <QWidget>

namespace kestrane {

namespace {

template <class Widget = QLineEdit>
Widget* Field(QWidget* form, std::string_view name)
{
    const QString objectName = TextOf(name);
    auto* field = form->findChild<Widget*>(objectName);
    if (!field)
        qFatal("%s has no field %s", qPrintable(form->objectName()), qPrintable(objectName));
    return field;
}

} // namespace

void ApplyOutcome(QWidget* form, const Outcome& outcome)
{
    for (const std::string& name : outcome.cleared)
        Field(form, name)->clear();
    for (const FieldWarning& warning : outcome.warnings) {
        QLineEdit* field = Field(form, warning.field);
        ShowWarning(warning.text);
        field->clear();
    }
    for (const FieldWrite& write : outcome.writes) {
        QLineEdit* field = Field(form, write.field);
        field->setText(QString::fromStdString(write.text));
        Announce(field, field->accessibleName() + QStringLiteral(" = ") + field->text()); // "Margin = 4.71"
    }
    if (outcome.colour) {
        SetBackground(Field(form, outcome.colour->field),
                      outcome.colour->colour == FieldColour::LightGreen ? kLightGreen : kLightRed);
    }
    if (outcome.ending == Ending::Error)
        ShowApplicationError(outcome.error);
}

void NameFields(QWidget* form, std::span<const FieldName> fields)
{
    for (const FieldName& name : fields) {
        const std::string_view spoken = name.SpokenName();
        Field<QWidget>(form, name.field)->setAccessibleName(TextOf(spoken));
    }
}

} // namespace kestrane

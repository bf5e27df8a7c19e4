#include "calculators/common/resultfields.h"

#include "calculators/common/colours.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace kestrane {

ResultFields::ResultFields(QObject* parent, const std::vector<QLineEdit*>& results) : QObject(parent)
{
    for (QLineEdit* field : results)
        results_.emplace_back(field, Background(field));
}

void ResultFields::clearOnChangeOf(const std::vector<QWidget*>& inputs)
{
    for (QWidget* input : inputs) {
        if (auto* edit = qobject_cast<QLineEdit*>(input))
            connect(edit, &QLineEdit::textChanged, this, &ResultFields::clear);
        else if (auto* combo = qobject_cast<QComboBox*>(input))
            connect(combo, &QComboBox::currentIndexChanged, this, &ResultFields::clear);
        else if (auto* spin = qobject_cast<QSpinBox*>(input))
            connect(spin, &QSpinBox::valueChanged, this, &ResultFields::clear);
        else if (auto* button = qobject_cast<QAbstractButton*>(input))
            connect(button, &QAbstractButton::toggled, this, &ResultFields::clear);
        else
            qFatal("%s is no input whose changes can be followed", qPrintable(input->objectName()));
    }
}

void ResultFields::alsoClear(std::function<void()> other)
{
    other_ = std::move(other);
}

void ResultFields::clear()
{
    for (const auto& [field, colour] : results_)
        field->clear();
    neutralWhereEmpty();
    if (other_)
        other_();
}

void ResultFields::neutralWhereEmpty()
{
    for (const auto& [field, colour] : results_)
        if (field->text().isEmpty() && Background(field) != colour)
            SetBackground(field, colour);
}

bool ResultFields::anyShown() const
{
    for (const auto& [field, colour] : results_)
        if (!field->text().isEmpty())
            return true;
    return false;
}

} // namespace kestrane

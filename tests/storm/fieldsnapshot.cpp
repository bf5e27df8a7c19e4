#include "tests/storm/fieldsnapshot.h"

#include "calculators/arbcalc/multiplieredit.h"
#include "calculators/common/colours.h"
#include "calculators/oddscalc/stringgrid.h"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kestrane::storm {
namespace {

QString Flag(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

void AddForm(Snapshot& snapshot, const QWidget* form)
{
    const auto put = [&](const QString& field, const char* property, const QString& value) {
        snapshot[Key(form, field, property)] = value;
    };
    for (const QLineEdit* edit : form->findChildren<QLineEdit*>()) {
        // The multiplier's own line edit is seen through the multiplier.
        if (qobject_cast<const QAbstractSpinBox*>(edit->parentWidget()))
            continue;
        put(edit->objectName(), "text", edit->text());
        put(edit->objectName(), "colour", Background(edit).name());
        put(edit->objectName(), "enabled", Flag(edit->isEnabled()));
        put(edit->objectName(), "readOnly", Flag(edit->isReadOnly()));
    }
    for (const MultiplierEdit* spin : form->findChildren<MultiplierEdit*>()) {
        put(spin->objectName(), "text", spin->text());
        put(spin->objectName(), "enabled", Flag(spin->isEnabled()));
    }
    for (const QLabel* label : form->findChildren<QLabel*>())
        put(label->objectName(), "text", label->text());
    for (const QRadioButton* radio : form->findChildren<QRadioButton*>()) {
        put(radio->objectName(), "checked", Flag(radio->isChecked()));
        put(radio->objectName(), "enabled", Flag(radio->isEnabled()));
    }
    for (const QPushButton* button : form->findChildren<QPushButton*>())
        put(button->objectName(), "enabled", Flag(button->isEnabled()));
    for (const TStringGrid* grid : form->findChildren<TStringGrid*>()) {
        for (int col = 0; col < grid->columnCount(); ++col) {
            for (int row = 0; row < grid->rowCount(); ++row)
                put(QStringLiteral("%1(%2,%3)").arg(grid->objectName()).arg(col).arg(row), "text",
                    grid->Cell(col, row));
        }
    }
}

} // namespace

Snapshot TakeSnapshot(const std::vector<QWidget*>& forms)
{
    Snapshot snapshot;
    for (const QWidget* form : forms)
        AddForm(snapshot, form);
    return snapshot;
}

std::vector<Change> Changes(const Snapshot& before, const Snapshot& after)
{
    std::vector<Change> changes;
    for (const auto& [key, value] : after) {
        const auto old = before.find(key);
        if (old == before.end())
            changes.push_back({key, QStringLiteral("(none)"), value});
        else if (old->second != value)
            changes.push_back({key, old->second, value});
    }
    for (const auto& [key, value] : before) {
        if (!after.contains(key))
            changes.push_back({key, value, QStringLiteral("(none)")});
    }
    return changes;
}

QString KeyForm(const QString& key)
{
    return key.section(QLatin1Char('/'), 0, 0);
}

QString KeyField(const QString& key)
{
    const QString rest = key.section(QLatin1Char('/'), 1);
    return rest.left(rest.lastIndexOf(QLatin1Char('.')));
}

QString KeyProperty(const QString& key)
{
    return key.mid(key.lastIndexOf(QLatin1Char('.')) + 1);
}

QString Key(const QWidget* form, const QString& field, const char* property)
{
    return form->objectName() + QLatin1Char('/') + field + QLatin1Char('.') + QLatin1String(property);
}

} // namespace kestrane::storm

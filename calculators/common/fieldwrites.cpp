#include "calculators/common/fieldwrites.h"

#include <QLineEdit>
#include <QWidget>

namespace kestrane {

void WriteFields(QWidget* form, const std::vector<FieldWrite>& writes)
{
    for (const FieldWrite& write : writes) {
        auto* field = form->findChild<QLineEdit*>(QString::fromStdString(write.field));
        Q_ASSERT(field);
        if (field)
            field->setText(QString::fromStdString(write.text));
    }
}

} // namespace kestrane

#include "calculators/common/oddsentryfield.h"

#include "calculators/common/messages.h"
#include "calculators/common/systemseparator.h"
#include "odds/entry.h"

#include <QLineEdit>

namespace kestrane {

double EditToDec(QLineEdit* field)
{
    const OddsEntry entry = EditToDec(field->text().toStdString(), DecimalSeparator());
    if (entry.warning) {
        ShowWarning(*entry.warning);
        field->clear();
    }
    return entry.value;
}

} // namespace kestrane

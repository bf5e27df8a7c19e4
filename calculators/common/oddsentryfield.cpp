#include "common/oddsentryfield.h"

#include "common/messages.h"
#include "common/separator.h"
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

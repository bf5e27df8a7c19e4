#pragma once
// Writes a calculation's results into the form's fields, by field name, in order.

#include "calculators/common/fieldwrite_core.h"

#include <vector>

class QWidget;

namespace kestrane {

void WriteFields(QWidget* form, const std::vector<FieldWrite>& writes);

} // namespace kestrane

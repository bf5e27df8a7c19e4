#pragma once
// Shows a calculation's outcome in its form, field by field, by control name.
// A name that the form does not hold is a fault of the program: it stops the
// program at once, in every build, rather than leave a result unwritten.

#include "calculators/common/fieldwrite_core.h"

#include <span>

#include <QString>

#include <string_view>

class QWidget;

namespace kestrane {

// In order: the cleared fields emptied; each warning shown (through the
// message seam) and its field emptied once it is closed; the writes; the
// colour; then, for Ending::Error, the application error box.
void ApplyOutcome(QWidget* form, const Outcome& outcome);

// Gives each field of the table its caption as the name a screen reader speaks.
void NameFields(QWidget* form, std::span<const FieldName> fields);

// A text of the libraries (UTF-8) as Qt holds it.
//   TextOf("Fair Odds") -> QString "Fair Odds"
inline QString TextOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace kestrane

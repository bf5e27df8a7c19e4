#pragma once
// The user's decimal separator: read from the regional settings before any
// window is created, and again when they change. Windows hand it to the
// window-free computations; tests set it directly.

namespace kestrane {

// The separator of the system locale, or '.' when it is not one character that
// UsableSeparator accepts.
char SystemDecimalSeparator();

char DecimalSeparator();
void SetDecimalSeparator(char separator);

} // namespace kestrane

#pragma once
// Reading an odds field of a window: the field's text as EU odds. A text that
// does not read shows its warning, and the field is emptied once the user has
// closed the box; the result is then 0, as for an empty field.

class QLineEdit;

namespace kestrane {

double EditToDec(QLineEdit* field);

} // namespace kestrane

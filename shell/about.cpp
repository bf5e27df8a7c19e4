#include "about.h"

#include "settings.h"

namespace kestrane {

TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(235, 130);
}

} // namespace kestrane

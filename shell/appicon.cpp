#include "shell/appicon.h"

#include <QIcon>
#include <QSize>
#include <QString>

namespace kestrane {

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/kestrane-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace kestrane

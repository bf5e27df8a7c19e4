#include "shell/appicon.h"

#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace kestrane {

QIcon ProgramIcon()
{
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 100, 60));
    painter.setPen(QPen(QColor(0, 60, 30), 1));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
    QFont font;
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 128));
    painter.drawText(QRect(0, 1, 32, 16), Qt::AlignCenter, QStringLiteral("4/6"));
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 15, 32, 16), Qt::AlignCenter, QStringLiteral("1.67"));
    return QIcon(image);
}

} // namespace kestrane

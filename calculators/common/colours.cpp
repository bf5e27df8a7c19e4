#include "calculators/common/colours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace kestrane {

QColor ButtonFace()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

QColor WindowColour()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

void SetBackground(QWidget* field, const QColor& colour)
{
    QPalette palette = field->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    field->setPalette(palette);
}

QColor Background(const QWidget* field)
{
    return field->palette().color(QPalette::Active, QPalette::Base);
}

} // namespace kestrane

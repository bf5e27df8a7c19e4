#include "calculators/common/systemseparator.h"

#include <QLocale>

namespace kestrane {
namespace {
char separator = '.';
}

char SystemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() > 32 && point.at(0).unicode() < 127)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

char DecimalSeparator()
{
    return separator;
}

void SetDecimalSeparator(char value)
{
    separator = value;
}

} // namespace kestrane

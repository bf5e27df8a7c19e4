#include "calculators/common/systemseparator.h"

#include "odds/parse.h"

#include <QLocale>

namespace kestrane {
namespace {
char separator = '.';
}

char SystemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 128 && UsableSeparator(point.at(0).toLatin1()))
        return point.at(0).toLatin1();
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

#include "tests/support/windowtest.h"

#include "calculators/common/systemseparator.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

namespace kestrane::testing {

void WindowTest::init()
{
    SetDecimalSeparator('.');
    QLocale::setDefault(QLocale::c());
    topLevelsAtInit_ = QApplication::topLevelWidgets();
}

void WindowTest::cleanup()
{
    // A test that switched to the comma must not hand it to the next one.
    SetDecimalSeparator('.');
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(topLevelsAtInit_.contains(widget),
                 qPrintable(QStringLiteral("leaked top-level widget: ") + widget->objectName()));
}

} // namespace kestrane::testing

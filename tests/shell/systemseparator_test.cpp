// The decimal separator comes from the user's regional settings. CTest runs
// this once under each locale, naming the separator it must find.

#include "calculators/common/systemseparator.h"
#include "tests/support/windowtestmain.h"

#include <QTest>

class SeparatorTest : public QObject {
    Q_OBJECT

private slots:
    void readFromTheUsersLocale()
    {
        const QByteArray expected = qgetenv("KESTRANE_EXPECTED_SEPARATOR");
        QCOMPARE(expected.size(), 1);
        QCOMPARE(kestrane::SystemDecimalSeparator(), expected[0]);
    }
};

KESTRANE_WINDOW_TEST(SeparatorTest)
#include "systemseparator_test.moc"

// The window icon comes from images built into the program: each size a
// window shows is there, drawn, not an empty placeholder.

#include "shell/appicon.h"
#include "tests/support/windowtestmain.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

class AppIconTest : public QObject {
    Q_OBJECT

private slots:
    void everySizeIsBuiltIn_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 32, 48})
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
    }

    void everySizeIsBuiltIn()
    {
        QFETCH(int, size);
        const QIcon icon = kestrane::ProgramIcon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        // The middle of the drawing is opaque; the rounded corner is not.
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }
};

KESTRANE_WINDOW_TEST(AppIconTest)
#include "appicon_test.moc"

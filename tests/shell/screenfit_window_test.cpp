// Where the frame and the Tools windows show: the frame stays on the screen
// at any scale, and a Tools window opens whole in the frame, which grows to
// hold it where it must, leaving the six where they were. Run at the scale of
// the process (QT_SCALE_FACTOR) on the screen of its platform, one CTest run
// for each.

#include "calculators/common/calcsubwindow.h"
#include "shell/betcalc.h"
#include "shell/placement.h"
#include "shell/startup.h"
#include "tests/shell/frametest.h"
#include "tests/support/windowtestmain.h"

#include <QAction>
#include <QMenu>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <memory>

using kestrane::Calculator;
using kestrane::CalcSubWindow;

namespace {

QString Describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class ScreenFitWindowTest : public kestrane::testing::FrameWindowTest {
    Q_OBJECT

private slots:
    void placementArithmetic_data()
    {
        QTest::addColumn<QRect>("got");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("frame centred") << kestrane::FrameOnScreen({558, 534}, {0, 0, 1280, 1024})
                                       << QRect(361, 245, 558, 534);
        QTest::newRow("frame cut to a small screen") << kestrane::FrameOnScreen({558, 534}, {0, 0, 427, 341})
                                                     << QRect(0, 0, 427, 341);
        QTest::newRow("frame on a second screen") << kestrane::FrameOnScreen({558, 534}, {1280, 24, 400, 1000})
                                                  << QRect(1280, 257, 400, 534);
        QTest::newRow("grown down") << kestrane::GrownFrame({361, 245, 558, 534}, {0, 90}, {0, 0, 1280, 1024})
                                    << QRect(361, 245, 558, 624);
        QTest::newRow("grown and moved up") << kestrane::GrownFrame({100, 400, 558, 534}, {0, 200}, {0, 0, 1280, 1024})
                                            << QRect(100, 290, 558, 734);
        QTest::newRow("grown to the screen's size") << kestrane::GrownFrame({0, 0, 427, 341}, {40, 90}, {0, 0, 427, 341})
                                                    << QRect(0, 0, 427, 341);
        QTest::newRow("nothing missing") << kestrane::GrownFrame({10, 10, 558, 534}, {-5, -5}, {0, 0, 1280, 1024})
                                         << QRect(10, 10, 558, 534);
        QTest::newRow("child moved up") << QRect(kestrane::PlaceWhole({120, 120}, {330, 350}, {558, 420}), QSize(1, 1))
                                        << QRect(120, 70, 1, 1);
        QTest::newRow("child too tall") << QRect(kestrane::PlaceWhole({40, 40}, {540, 500}, {558, 420}), QSize(1, 1))
                                        << QRect(18, 0, 1, 1);
    }

    void placementArithmetic()
    {
        QFETCH(QRect, got);
        QFETCH(QRect, expected);
        QCOMPARE(got, expected);
    }

    // At QT_SCALE_FACTOR=3 a 1280x1024 screen is 427x341 to the program.
    void frameAndItsMenusStayOnTheScreen()
    {
        const QRect available = frame_->screen()->availableGeometry();
        QVERIFY2(available.contains(frame_->frameGeometry()),
                 qPrintable(Describe(frame_->frameGeometry()) + QStringLiteral(" on ") + Describe(available)));
        QMenuBar* bar = frame_->menuBar();
        QVERIFY(available.contains(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())));
        const QSize wanted = kestrane::TFormBetCalc::kOuterSize.boundedTo(available.size());
        QCOMPARE(frame_->frameGeometry().size(), wanted);
    }

    // Every item of the Tools menu, those added later too.
    void toolWindowOpensWhole_data()
    {
        QTest::addColumn<QString>("item");
        const std::unique_ptr<kestrane::TFormBetCalc> frame = kestrane::CreateWindows();
        for (QAction* item : frame->MenuTools->actions())
            QTest::newRow(qPrintable(item->text().remove(QLatin1Char('&')))) << item->objectName();
    }

    void toolWindowOpensWhole()
    {
        QFETCH(QString, item);
        QList<QRect> six;
        for (int i = 0; i < kestrane::kCalculatorCount; ++i)
            six << frame_->SubWindow(static_cast<Calculator>(i))->geometry();
        frame_->findChild<QAction*>(item)->trigger();
        CalcSubWindow* tool = frame_->ToolWindow(item);
        QVERIFY(tool);

        const QRect available = frame_->screen()->availableGeometry();
        QVERIFY2(available.contains(frame_->frameGeometry()),
                 qPrintable(Describe(frame_->frameGeometry()) + QStringLiteral(" on ") + Describe(available)));
        const QRect client = frame_->MdiArea->viewport()->rect();
        const QSize room = client.size() + (available.size() - frame_->frameGeometry().size());
        if (room.width() >= tool->width() && room.height() >= tool->height()) {
            QVERIFY2(client.contains(tool->geometry()),
                     qPrintable(Describe(tool->geometry()) + QStringLiteral(" in ") + Describe(client)));
        } else {
            // As large as the screen allows, and the window against the top
            // left along a side that cannot hold it, whole along the other.
            QCOMPARE(frame_->frameGeometry().size(), available.size());
            if (tool->width() > client.width())
                QCOMPARE(tool->x(), 0);
            else
                QVERIFY(tool->x() >= 0 && tool->geometry().right() <= client.right());
            if (tool->height() > client.height())
                QCOMPARE(tool->y(), 0);
            else
                QVERIFY(tool->y() >= 0 && tool->geometry().bottom() <= client.bottom());
        }
        for (int i = 0; i < kestrane::kCalculatorCount; ++i)
            QCOMPARE(frame_->SubWindow(static_cast<Calculator>(i))->geometry(), six.at(i));

        // Asked for again after the frame was made small, it shows whole again.
        tool->showMinimized();
        frame_->resize(kestrane::TFormBetCalc::kOuterSize.boundedTo(available.size()));
        QTest::qWait(10);
        frame_->findChild<QAction*>(item)->trigger();
        QVERIFY(!tool->isMinimized());
        if (room.width() >= tool->width() && room.height() >= tool->height())
            QVERIFY(frame_->MdiArea->viewport()->rect().contains(tool->geometry()));
    }
};

KESTRANE_WINDOW_TEST(ScreenFitWindowTest)
#include "screenfit_window_test.moc"

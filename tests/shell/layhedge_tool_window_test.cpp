// The Lay and Hedge window as the Tools menu gives it, computing the hedge
// example from key presses in the frame.

#include "calculators/common/calcsubwindow.h"
#include "calculators/layhedge/layhedge.h"
#include "shell/betcalc.h"
#include "shell/startup.h"
#include "tests/support/fields.h"
#include "tests/shell/frametest.h"
#include "tests/support/windowtestmain.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

using kestrane::CalcSubWindow;
using kestrane::TFormLayHedge;

class LayHedgeToolWindowTest : public kestrane::testing::FrameWindowTest {
    Q_OBJECT

private slots:
    // Back 10 at 8.8, lay at 7.8: the lay stake 11.28, with 1.30 and 1.28.
    void hedgesTheExampleFromKeyPresses()
    {
        QAction* item = toolItem();
        QVERIFY(item);
        item->trigger();
        CalcSubWindow* window = frame_->ToolWindow(QStringLiteral("MenuLayHedge"));
        QVERIFY(window);
        auto* form = window->findChild<TFormLayHedge*>();
        QVERIFY(form);
        QTest::keyClicks(form->EditOpenStake, QStringLiteral("10"));
        QTest::keyClicks(form->EditOpenOdds, QStringLiteral("8.8"));
        QTest::keyClicks(form->EditCurrentOdds, QStringLiteral("7.8"));
        QTest::keyClick(form->BitBtnHedge, Qt::Key_Space);
        QCOMPARE(kestrane::testing::Texts(*form, {"EditHedgeStake", "EditHedgeLiability", "EditIfWins", "EditIfLoses"}),
                 QStringList({"11.28", "76.70", "1.30", "1.28"}));
    }

private:
    // The Tools menu's item of the window, or nullptr.
    QAction* toolItem() const
    {
        for (QAction* action : frame_->MenuTools->actions()) {
            if (action->objectName() == QStringLiteral("MenuLayHedge"))
                return action;
        }
        return nullptr;
    }
};

KESTRANE_WINDOW_TEST(LayHedgeToolWindowTest)
#include "layhedge_tool_window_test.moc"

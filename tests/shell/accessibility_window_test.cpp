// What a screen reader finds in the running program: every control that can
// take the focus has a name, in every window.

#include "calculators/common/calcsubwindow.h"
#include "shell/betcalc.h"
#include "shell/startup.h"
#include "tests/support/recordingseam.h"

#include <QAccessible>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

namespace {

// Walks the accessible tree under `node` and lists every focusable control
// without a name, as its window, object name and class.
void CollectUnnamed(QAccessibleInterface* node, const QString& window, QStringList& unnamed, int depth = 0)
{
    QVERIFY(depth < 64);
    const QAccessible::State state = node->state();
    if (state.focusable && !state.invisible && node->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject* object = node->object();
        unnamed << QStringLiteral("%1: %2 (%3)")
                       .arg(window, object ? object->objectName() : QStringLiteral("?"),
                            object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("?"));
    }
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            CollectUnnamed(child, window, unnamed, depth + 1);
}

} // namespace

class AccessibilityWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        topLevels_ = QApplication::topLevelWidgets();
        frame_ = kestrane::CreateWindows();
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
    }

    void cleanup()
    {
        frame_.reset();
        QVERIFY(kestrane::testing::NoTopLevelLeaked(topLevels_));
    }

    void everyFocusableControlHasAName()
    {
        QStringList unnamed;
        const QList<QMdiSubWindow*> calculators = frame_->findChild<QMdiArea*>()->subWindowList();
        QCOMPARE(calculators.size(), 6);
        for (QMdiSubWindow* window : calculators)
            CollectUnnamed(QAccessible::queryAccessibleInterface(window), window->windowTitle(), unnamed);
        CollectUnnamed(QAccessible::queryAccessibleInterface(frame_.get()), frame_->windowTitle(), unnamed);
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("without a name:\n") + unnamed.join(QLatin1Char('\n'))));
    }

    void calculatorWindowsAreNotReportedResizable()
    {
        for (QMdiSubWindow* window : frame_->findChild<QMdiArea*>()->subWindowList()) {
            QAccessibleInterface* reported = QAccessible::queryAccessibleInterface(window);
            QVERIFY2(!reported->state().sizeable, qPrintable(window->windowTitle()));
            QCOMPARE(reported->text(QAccessible::Name), window->windowTitle());
        }
    }

private:
    QWidgetList topLevels_;
    std::unique_ptr<kestrane::TFormBetCalc> frame_;
};

QTEST_MAIN(AccessibilityWindowTest)
#include "accessibility_window_test.moc"

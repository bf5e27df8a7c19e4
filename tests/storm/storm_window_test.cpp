// Thousands of seeded random user actions on every calculator window of the
// frame. After each action: nothing escaped the handlers, no error box but the
// Probability Calculator's failed arithmetic, only the window acted on changed
// and in it only the fields that action may change, and every window still
// shows sane figures. The process finishing is the proof that nothing crashed.

#include "betcalc.h"
#include "common/separator.h"
#include "recordingseam.h"
#include "startup.h"
#include "storm.h"

#include <QApplication>
#include <QLocale>
#include <QtTest>

#include <cstdint>
#include <memory>

namespace {

constexpr int kDefaultActions = 2500;

// Keys and clicks that a field does not take are reported by QTest as
// warnings; in a storm they are expected, so they are only counted.
QtMessageHandler previousHandler = nullptr;
int unacceptedEvents = 0;

void CountUnacceptedEvents(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("not accepted by receiving widget"))) {
        ++unacceptedEvents;
        return;
    }
    previousHandler(type, context, message);
}

// Fewer under the sanitizers, where every step is several times slower.
int StormActions()
{
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("KESTRANE_STORM_ACTIONS", &ok);
    return ok && actions > 0 ? actions : kDefaultActions;
}

} // namespace

class StormWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(CountUnacceptedEvents);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(previousHandler);
    }

    void init()
    {
        QLocale::setDefault(QLocale::c());
        kestrane::SetDecimalSeparator('.');
        topLevels_ = QApplication::topLevelWidgets();
    }

    void cleanup()
    {
        frame_.reset();
        kestrane::SetDecimalSeparator('.');
        QVERIFY(kestrane::testing::NoTopLevelLeaked(topLevels_));
    }

    void storm_data()
    {
        QTest::addColumn<std::uint32_t>("seed");
        QTest::addColumn<char>("separator");
        QTest::newRow("seed 1, separator .") << std::uint32_t{1} << '.';
        QTest::newRow("seed 2, separator ,") << std::uint32_t{2} << ',';
        QTest::newRow("seed 3, separator .") << std::uint32_t{3} << '.';
        QTest::newRow("seed 4, separator ,") << std::uint32_t{4} << ',';
    }

    void storm()
    {
        QFETCH(std::uint32_t, seed);
        QFETCH(char, separator);
        kestrane::SetDecimalSeparator(separator);
        frame_ = kestrane::CreateWindows();
        frame_->show();
        QApplication::setActiveWindow(frame_.get());
        QVERIFY(QTest::qWaitForWindowActive(frame_.get()));

        kestrane::storm::Storm storm(*frame_, seed, separator);
        const int actions = StormActions();
        for (int i = 0; i < actions; ++i) {
            const QString problem = storm.Step();
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        const kestrane::storm::StormFigures& figures = storm.Figures();
        qInfo("seed %u: %d actions, %d warnings, %d errors, %d windows minimised, %d restored", seed,
              figures.actions, figures.warnings, figures.errors, figures.minimised, figures.restored);
    }

private:
    QWidgetList topLevels_;
    std::unique_ptr<kestrane::TFormBetCalc> frame_;
};

QTEST_MAIN(StormWindowTest)
#include "storm_window_test.moc"

// Thousands of seeded random user actions on every calculator window of the
// frame. After each action: nothing escaped the handlers, no error box but the
// Probability Calculator's failed arithmetic, only the window acted on changed
// and in it only the fields that action may change, and every window still
// shows sane figures. The process finishing is the proof that nothing crashed.

#include "shell/betcalc.h"
#include "calculators/common/systemseparator.h"
#include "tests/support/fields.h"
#include "tests/support/recordingseam.h"
#include "tests/support/windowtest.h"
#include "shell/startup.h"
#include "tests/storm/storm.h"
#include "tests/storm/stormsettings.h"
#include "tests/support/windowtestmain.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

#include <cstdint>
#include <memory>

namespace {

constexpr int kDefaultActions = 2500;
constexpr int kDefaultSeeds = 4;

// Keys and clicks that a field does not take are reported by QTest as
// warnings; in a storm they are expected and dropped. Any other warning of Qt
// during a storm points at a fault and is kept for the storm to report.
QtMessageHandler previousHandler = nullptr;
bool storming = false;
QStringList qtWarnings;

void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("not accepted by receiving widget")))
        return;
    if (storming && (type == QtWarningMsg || type == QtCriticalMsg))
        qtWarnings << message;
    previousHandler(type, context, message);
}

} // namespace

class StormWindowTest : public kestrane::testing::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(FilterMessages);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(previousHandler);
    }

    void cleanup()
    {
        storming = false;
        frame_.reset();
        WindowTest::cleanup();
    }

    void storm_data()
    {
        QTest::addColumn<std::uint32_t>("seed");
        QTest::addColumn<char>("separator");
        // Odd seeds with the decimal point, even ones with the comma.
        for (const std::uint32_t seed : kestrane::storm::StormSeeds(kDefaultSeeds)) {
            const char separator = seed % 2 ? '.' : ',';
            QTest::addRow("seed %u, separator %c", seed, separator) << seed << separator;
        }
    }

    void storm()
    {
        QFETCH(std::uint32_t, seed);
        QFETCH(char, separator);
        kestrane::SetDecimalSeparator(separator);
        frame_ = kestrane::CreateWindows();
        QVERIFY(kestrane::testing::ShowActive(*frame_));

        kestrane::storm::Storm storm(*frame_, seed, separator);
        // Fewer under the sanitizers, where every step is several times slower.
        const int actions = kestrane::storm::StormActions(kDefaultActions);
        qtWarnings.clear();
        storming = true;
        for (int i = 0; i < actions; ++i) {
            QString problem = storm.Step();
            if (problem.isEmpty() && !qtWarnings.isEmpty())
                problem = storm.Report(QStringLiteral("Qt warned: ") + qtWarnings.join(QStringLiteral("; ")));
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }

private:
    std::unique_ptr<kestrane::TFormBetCalc> frame_;
};

KESTRANE_WINDOW_TEST(StormWindowTest)
#include "storm_window_test.moc"

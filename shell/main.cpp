#include "shell/appicon.h"
#include "shell/betcalc.h"
#include "calculators/common/systemseparator.h"
#include "shell/settings.h"
#include "shell/startup.h"

#include <QApplication>

#include <cstdio>
#include <string_view>

namespace {

// Follows the user's regional settings when they change while the program runs.
class LocaleWatcher final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LocaleChange && watched == qApp)
            kestrane::SetDecimalSeparator(kestrane::SystemDecimalSeparator());
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    // Answered before Qt looks for a display, so it works without one.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--version") {
            std::printf("kestrane %s\n", kestrane::kVersion);
            return 0;
        }
        if (arg == "--help" || arg == "-h") {
            std::printf("Usage: kestrane [--help] [--version] [Qt's options]\n"
                        "The Kestrane Betting Calculator: betting calculators in one window.\n"
                        "kestrane-calc runs the same calculations without a window; see kestrane-calc --help.\n");
            return 0;
        }
    }
    QApplication app(argc, argv);
    kestrane::SetDecimalSeparator(kestrane::SystemDecimalSeparator());
    QApplication::setApplicationName(QString::fromLatin1(kestrane::kApplicationTitle));
    QApplication::setWindowIcon(kestrane::ProgramIcon());
    // Ties the windows to the installed launcher, whose icon and name the desktop shows.
    QGuiApplication::setDesktopFileName(QStringLiteral(KESTRANE_APP_ID));
    LocaleWatcher watcher;
    app.installEventFilter(&watcher);

    std::unique_ptr<kestrane::TFormBetCalc> frame = kestrane::CreateWindows();
    frame->show();
    return app.exec();
}

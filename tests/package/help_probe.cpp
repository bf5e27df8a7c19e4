// Builds the frame as the program does and chooses Help > Help Topics, with the
// desktop's opener replaced: prints the file that the desktop would be asked
// to open. Run from a program folder, it shows where the installed program
// looks for its help.

#include "shell/betcalc.h"
#include "shell/shellopen.h"
#include "shell/startup.h"

#include <QAction>
#include <QApplication>
#include <QUrl>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const std::unique_ptr<kestrane::TFormBetCalc> frame = kestrane::CreateWindows();
    QUrl opened;
    kestrane::SetUrlOpener([&opened](const QUrl& url) { opened = url; });
    auto* helpTopics = frame->findChild<QAction*>(QStringLiteral("MenuHelpTopics"));
    if (!helpTopics) {
        std::fputs("no Help Topics command\n", stderr);
        return 1;
    }
    helpTopics->trigger();
    if (!opened.isLocalFile()) {
        std::fprintf(stderr, "Help Topics opened no local file: '%s'\n", qPrintable(opened.toString()));
        return 1;
    }
    std::printf("%s\n", qPrintable(opened.toLocalFile()));
    return 0;
}
